// Start-up of the web build in headless Chromium, served from 127.0.0.1, each run with a fresh
// profile (nothing cached): the first frame and the consent pop-up, in ms from navigation, by the
// page's own clock. Goals: first frame within 1 s, consent within 2 s (median and worst of 5).
//
// usage: node bench/web_startup.mjs [--build build/web] [--runs 5]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {parseArgs} from "node:util";
import {launch, phonePage, startServer} from "../tests/web/browser.mjs";

const {values: opt} = parseArgs({options: {build: {type: "string", default: "build/web"}, runs: {type: "string", default: "5"}}});
const server = await startServer(path.resolve(opt.build));
const runtimes = [], firstFrames = [], consents = [];
try {
  for (let i = 0; i < Number(opt.runs); i++) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "heartrail-bench-"));
    const browser = await launch(profile);
    try {
      const page = await phonePage(browser);
      await page.goto(server.address);
      const consent = await page.waitForFunction(
        () => window.heartrail && window.heartrail.frames > 0 &&
              window.heartrail.uiTree().elements.some((e) => e.name === "Yes" && e.interactable) && performance.now(),
        {polling: "raf", timeout: 30000});
      consents.push(await consent.jsonValue());
      firstFrames.push(await page.evaluate(() => window.heartrail.firstFrameAt));
      runtimes.push(await page.evaluate(() => window.heartrail.runtimeReadyAt));
    } finally {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
  }
} finally {
  await server.stop();
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const row = (name, xs, goal) =>
  console.log(`${name.padEnd(16)} median ${median(xs).toFixed(0).padStart(5)} ms   worst ${Math.max(...xs).toFixed(0).padStart(5)} ms   ` +
              `goal ${goal} ms   runs ${xs.map((x) => x.toFixed(0)).join(" ")}`);
row("wasm ready", runtimes, "-");  // downloaded, compiled, file system loaded: main starts
row("first frame", firstFrames, 1000);
row("consent pop-up", consents, 2000);

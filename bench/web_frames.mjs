// Frame rate of the web build while level 12's solution plays, viewport 540 × 960 CSS px at device
// pixel ratio 2 (a 1080 × 1920 canvas), by the page's own frame callback times; then the game's
// WebAssembly memory. Also the longest frame when the grid, the win screen and the end screen
// (after the last level) first show.
// Goals: 60 fps median, at most 2 % of frames over 33 ms, memory at most 256 MB.
// Pinned to two cores: `taskset -c 0,1 node bench/web_frames.mjs` (the browser inherits it).
//
// usage: node bench/web_frames.mjs [--build build/web] [--seconds 8]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {parseArgs} from "node:util";
import {ROOT, drawSolution, launch, phonePage, sleep, startServer, tap, waitFor} from "../tests/web/browser.mjs";

const LAST_LEVEL = fs.readdirSync(path.join(ROOT, "content/levels")).filter((f) => /^level_\d+\.json$/.test(f)).length;
const {values: opt} = parseArgs({options: {build: {type: "string", default: "build/web"}, seconds: {type: "string", default: "8"}}});

function summary(times) {
  const gaps = [];
  for (let i = 1; i < times.length; i++) gaps.push(times[i] - times[i - 1]);
  gaps.sort((a, b) => a - b);
  const median = gaps[Math.floor(gaps.length / 2)];
  const slow = gaps.filter((g) => g > 33);
  return {frames: times.length, fps: 1000 / median, slowShare: slow.length / gaps.length,
          longest: gaps[gaps.length - 1], slowCount: slow.length, slowTotal: slow.reduce((a, g) => a + g, 0)};
}

async function longestFrameWhile(page, action, settleMs = 1500) {
  await page.evaluate(() => window.heartrail.recordFrames());
  await action();
  await sleep(settleMs);
  return summary(await page.evaluate(() => window.heartrail.recordedFrames()));
}

const server = await startServer(path.resolve(opt.build));
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "heartrail-bench-"));
const browser = await launch(profile);
try {
  // The menus as a new player meets them: the grid's and the win screen's first showing.
  const menus = await phonePage(browser);
  await menus.goto(server.address);
  await tap(menus, "Yes");
  await waitFor(menus, "GoToLevelSelection");
  await sleep(1000);
  const grid = (await longestFrameWhile(menus, async () => {
    await tap(menus, "GoToLevelSelection");
    await waitFor(menus, "Level 1");
  })).longest;
  // The second page: its thumbnails are not shipped but drawn from their levels, one per frame.
  const secondPage = await longestFrameWhile(menus, async () => {
    await tap(menus, "NextLevels");
    await waitFor(menus, "Level 7");
  }, 3000);
  await tap(menus, "PreviousLevels");
  await tap(menus, "Level 1");
  await waitFor(menus, "RestartLevelButton");
  const win = (await longestFrameWhile(menus, async () => {
    await drawSolution(menus, 1);
    await waitFor(menus, "Next", 20);
  })).longest;
  await menus.close();

  // Level 12 with its recorded solution fed in by the game itself, as --level 12 --solution.
  const page = await phonePage(browser);
  let result = null;
  page.on("console", (m) => { if (/stars|failed|passed|won|lost/i.test(m.text())) result = m.text(); });
  await page.goto(server.address + "?level=12&solution");
  await page.waitForFunction(() => window.heartrail && window.heartrail.frames > 0, {timeout: 30000});
  await page.evaluate(() => window.heartrail.recordFrames());
  await sleep(Number(opt.seconds) * 1000);
  const level = summary(await page.evaluate(() => window.heartrail.recordedFrames()));
  const memory = await page.evaluate(() => window.heartrail.memoryBytes);
  const canvas = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);

  console.log(`level 12 with its solution, canvas ${canvas[0]}×${canvas[1]}, ${opt.seconds} s: ${level.frames} frames, ` +
              `median ${level.fps.toFixed(1)} fps, ${(level.slowShare * 100).toFixed(2)} % of frames over 33 ms, ` +
              `longest ${level.longest.toFixed(1)} ms`);
  console.log(`result line: ${result ?? "(none yet)"}`);
  console.log(`WebAssembly memory at the end: ${(memory / 1048576).toFixed(0)} MB (64 MB at start, at most 256 MB)`);
  await page.close();

  // The last level won by its recorded solution, then Next: the end screen.
  const last = await phonePage(browser);
  await last.goto(server.address + `?level=${LAST_LEVEL}&solution`);
  await waitFor(last, "Next", 60);
  await sleep(1000);
  const end = (await longestFrameWhile(last, async () => {
    await tap(last, "Next");
    await waitFor(last, "BackToLevelsSelection");
  })).longest;

  console.log(`longest frame as the grid first shows: ${grid.toFixed(1)} ms (its second page: ${secondPage.longest.toFixed(1)} ms, ` +
              `${secondPage.slowCount} frames over 33 ms, ${secondPage.slowTotal.toFixed(0)} ms in all); ` +
              `as the win screen first shows: ${win.toFixed(1)} ms; as the end screen first shows: ${end.toFixed(1)} ms`);
} finally {
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true});
  await server.stop();
}

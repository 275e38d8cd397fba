// Screenshots of the web build as a player meets it, at a phone's size (touch) and at a desktop
// browser's (mouse), for looking at by hand: consent, tap-to-start, the grid, level 1 while a
// line is being drawn, the win screen, the end screen after the last level, and the notice shown
// when the browser refuses site storage.
//
// usage: node bench/web_screens.mjs [--build build/web] [--out build/web-screens]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {parseArgs} from "node:util";
import {ROOT, blockSiteStorage, centre, launch, sleep, startServer, tap, waitFor} from "../tests/web/browser.mjs";

const {values: opt} = parseArgs({options: {build: {type: "string", default: "build/web"}, out: {type: "string", default: "build/web-screens"}}});
const OUT = path.resolve(opt.out);
fs.mkdirSync(OUT, {recursive: true});
const LAST_LEVEL = fs.readdirSync(path.join(ROOT, "content/levels")).filter((f) => /^level_\d+\.json$/.test(f)).length;

const SIZES = {
  phone: {width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true},
  desktop: {width: 1280, height: 800, deviceScaleFactor: 1, hasTouch: false, isMobile: false},
};

// A tap on a phone, a click on a desktop.
async function press(page, touch, name) {
  if (touch) return tap(page, name);
  const p = centre(await waitFor(page, name));
  await page.mouse.click(p.x, p.y);
}

async function walk(browser, server, kind) {
  const touch = SIZES[kind].hasTouch;
  const shot = (page, name) => page.screenshot({path: path.join(OUT, `${kind}-${name}.png`)});
  const page = await browser.newPage();
  await page.setViewport(SIZES[kind]);
  await page.goto(server.address);
  await waitFor(page, "Yes");
  await sleep(800);
  await shot(page, "1-consent");
  await press(page, touch, "Yes");
  await waitFor(page, "GoToLevelSelection");
  await sleep(800);
  await shot(page, "2-tap-to-start");
  await press(page, touch, "GoToLevelSelection");
  await waitFor(page, "Level 1");
  await sleep(3000);  // the thumbnails are drawn one after another
  await shot(page, "3-grid");
  await press(page, touch, "Level 1");
  await waitFor(page, "RestartLevelButton");
  await sleep(800);
  // A careless line, held down for the picture.
  const from = await page.evaluate(() => window.heartrail.worldToPage(-2, 0));
  const to = await page.evaluate(() => window.heartrail.worldToPage(2, -1));
  const input = touch ? page.touchscreen : page.mouse;
  if (touch) await input.touchStart(from.x, from.y);
  else { await input.move(from.x, from.y); await input.down(); }
  for (let i = 1; i <= 20; i++) {
    const x = from.x + ((to.x - from.x) * i) / 20, y = from.y + ((to.y - from.y) * i) / 20 + Math.sin(i / 3) * 20;
    if (touch) await input.touchMove(x, y);
    else await input.move(x, y);
    await sleep(16);
  }
  await shot(page, "4-level1-drawing");
  if (touch) await input.touchEnd();
  else await input.up();
  await page.close();

  const last = await browser.newPage();
  await last.setViewport(SIZES[kind]);
  await last.goto(server.address + `?level=${LAST_LEVEL}&solution`);
  await waitFor(last, "Next", 60);
  await sleep(1500);
  await shot(last, "5-win");
  await press(last, touch, "Next");
  await waitFor(last, "BackToLevelsSelection");
  await sleep(1500);
  await shot(last, "6-end-screen");
  await last.close();
}

const server = await startServer(path.resolve(opt.build));
try {
  for (const kind of Object.keys(SIZES)) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "heartrail-screens-"));
    let browser = await launch(profile);
    try {
      await walk(browser, server, kind);
      await browser.close();
      blockSiteStorage(profile, true);
      browser = await launch(profile);
      const page = await browser.newPage();
      await page.setViewport(SIZES[kind]);
      await page.goto(server.address);
      await waitFor(page, "Yes");
      await sleep(500);
      await page.screenshot({path: path.join(OUT, `${kind}-7-storage-notice.png`)});
    } finally {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
  }
} finally {
  await server.stop();
}
console.log(`screenshots in ${path.relative(ROOT, OUT) || OUT}`);

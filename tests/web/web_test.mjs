// The web build in Debian's Chromium, headless, as a phone with touch: consent, the menus, level 1
// drawn with a finger, the save kept in IndexedDB over a reload, the game offline from its service
// worker, site storage refused by the browser, and the picture against the desktop's.
//
// usage: node web_test.mjs --build build/web --desktop build/release/heartrail
//                          --save-tool build/release/tools/heartrail-save --out build/web-test
import {execFile, execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {parseArgs} from "node:util";
import {
  ROOT, blockSiteStorage, canvasPng, drawSolution, launch, phonePage, pixelDifference, sleep, startServer,
  storedFiles, tap, uiTree, waitFor,
} from "./browser.mjs";

const {values: opt} = parseArgs({options: {
  build: {type: "string", default: "build/web"},
  desktop: {type: "string", default: "build/release/heartrail"},
  "save-tool": {type: "string", default: "build/release/tools/heartrail-save"},
  out: {type: "string", default: "build/web-test"},
}});
const OUT = path.resolve(opt.out);
fs.rmSync(OUT, {recursive: true, force: true});
fs.mkdirSync(path.join(OUT, "desktop"), {recursive: true});
const logLines = [];
const log = (line) => logLines.push(line);

// The picture matches the desktop's when at most this share of pixels differ by more than 8 of 255
// in some channel (the clouds drift in real time on the web, by the fixed step on the desktop).
const PIXEL_THRESHOLD = 8;
const PIXEL_SHARE = 0.005;

const results = [];
async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    results.push({name, ok: true});
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push({name, ok: false});
    console.log(`FAIL ${name}: ${e.message}`);
    throw e;
  }
}
function expect(condition, message) {
  if (!condition) throw new Error(message);
}
const shot = (page, name) => page.screenshot({path: path.join(OUT, name)});
const names = (tree) => tree.elements.map((e) => e.name);

// Level squares come with their pieces after them in the tree: a locked one has a Lock.
function levelIsLocked(tree, level) {
  const list = names(tree);
  const start = list.indexOf(`Level ${level}`);
  const end = list.findIndex((n, i) => i > start && /^Level \d+$|^NextLevels$/.test(n));
  return list.slice(start, end < 0 ? undefined : end).includes("Lock");
}
function textOf(tree, name) {
  const e = tree.elements.find((x) => x.name === name);
  return e ? e.text : null;
}

// The desktop's headless pictures of the same steps, made while the browser plays its own. Without a
// home or cache folder, as on the web: no cache of pictures and sounds (the consent text names it
// where there is one), and nothing written outside the test's folder.
const REFERENCE_SCRIPT = [
  {waitFor: "Yes"}, {wait: 1.5}, {screenshot: "consent.png"}, {click: "Yes"},
  {waitFor: "GoToLevelSelection"}, {click: "GoToLevelSelection"}, {waitFor: "Level 1"}, {wait: 1.5},
  {screenshot: "grid.png"}, {quit: true},
];
function desktopReference() {
  const dir = path.join(OUT, "desktop");
  fs.writeFileSync(path.join(dir, "script.json"), JSON.stringify(REFERENCE_SCRIPT));
  const args = ["--headless", "--offline", "--data-dir", path.join(dir, "data"), "--input-script", "script.json"];
  return new Promise((resolve, reject) => {
    const env = {...process.env};
    delete env.HOME;
    delete env.XDG_CACHE_HOME;
    execFile(path.resolve(opt.desktop), args, {cwd: dir, env}, (error, stdout, stderr) => {
      process.stdout.write(stdout);
      process.stderr.write(stderr);
      if (error) { reject(new Error(`the desktop's reference run failed: ${error.message}`)); return; }
      resolve({consent: fs.readFileSync(path.join(dir, "consent.png")), grid: fs.readFileSync(path.join(dir, "grid.png"))});
    });
  });
}

// Level 1 from the grid, its solution drawn with a finger, to the win screen.
async function playLevel1(page, prefix) {
  await tap(page, "Level 1");
  await waitFor(page, "RestartLevelButton");
  await sleep(300);
  if (prefix) await shot(page, `${prefix}-level1.png`);
  await drawSolution(page, 1);
  await waitFor(page, "Next", 20);
  if (prefix) await shot(page, `${prefix}-win.png`);
}

function decodeSave(bytes, name) {
  const file = path.join(OUT, name);
  fs.writeFileSync(file, Buffer.from(bytes));
  return JSON.parse(execFileSync(path.resolve(opt["save-tool"]), ["dump", file], {encoding: "utf8"}));
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "heartrail-web-profile-"));
let server = null;
let browser = null;
let failed = false;
try {
  const reference = desktopReference();
  reference.catch(() => {});  // awaited in the first step
  server = await startServer(path.resolve(opt.build));
  const address = server.address;
  browser = await launch(profile);
  let page = await phonePage(browser, log);

  await check("consent pop-up, then tap-to-start and the grid, by touch", async () => {
    await page.goto(address);
    await waitFor(page, "Yes");
    await sleep(1500);
    await shot(page, "01-consent.png");
    const canvas = await canvasPng(page);
    fs.writeFileSync(path.join(OUT, "01-consent-canvas.png"), canvas);
    // The privacy policy opens in a new tab, from the tap.
    const opened = browser.waitForTarget((t) => t.type() === "page" && t.url().startsWith("blob:"), {timeout: 5000});
    await tap(page, "GoToPrivacyPolicy");
    const policy = await (await opened.catch(() => { throw new Error("the privacy policy did not open a tab"); })).page();
    await policy.waitForFunction(() => document.readyState === "complete");
    const policyText = await policy.evaluate(() => location.href + " " + document.title + " " + document.body.innerText);
    expect(/privacy/i.test(policyText), "the tab does not show the privacy policy: " + policyText.slice(0, 200));
    await policy.close();
    await page.bringToFront();
    expect(await page.evaluate(() => window.heartrail.audioRunning), "sound did not start with the first tap");
    await tap(page, "Yes");
    await waitFor(page, "GoToLevelSelection");
    await shot(page, "02-tap-to-start.png");
    await tap(page, "GoToLevelSelection");
    await waitFor(page, "Level 1");
    await sleep(1500);
    await shot(page, "03-grid.png");
    const gridCanvas = await canvasPng(page);
    fs.writeFileSync(path.join(OUT, "03-grid-canvas.png"), gridCanvas);
    const desktop = await reference;
    const diff = await pixelDifference(browser, canvas, desktop.consent, PIXEL_THRESHOLD);
    log(`consent: ${(diff.share * 100).toFixed(3)} % of pixels differ by more than ${PIXEL_THRESHOLD}`);
    expect(diff.share <= PIXEL_SHARE, `consent pop-up differs from the desktop's in ${(diff.share * 100).toFixed(2)} % of pixels`);
    const gridDiff = await pixelDifference(browser, gridCanvas, desktop.grid, PIXEL_THRESHOLD);
    log(`grid: ${(gridDiff.share * 100).toFixed(3)} % of pixels differ by more than ${PIXEL_THRESHOLD}`);
    expect(gridDiff.share <= PIXEL_SHARE, `grid differs from the desktop's in ${(gridDiff.share * 100).toFixed(2)} % of pixels`);
  });

  await check("the manifest's icons load at the sizes it states", async () => {
    const icons = await page.evaluate(async () => {
      const manifest = await (await fetch(document.querySelector("link[rel=manifest]").href)).json();
      const out = [];
      for (const icon of manifest.icons) {
        const url = new URL(icon.src, location.href);
        const response = await fetch(url);
        const image = new Image();
        image.src = url;
        const decoded = await image.decode().then(() => true, () => false);
        out.push({...icon, status: response.status, served: response.headers.get("content-type"),
                  size: decoded ? `${image.naturalWidth}x${image.naturalHeight}` : null});
      }
      return out;
    });
    log(`icons: ${JSON.stringify(icons)}`);
    for (const size of ["192x192", "512x512"])
      expect(icons.some((i) => i.type === "image/png" && i.sizes === size), `no ${size} PNG icon in the manifest`);
    for (const icon of icons) {
      expect(icon.status === 200 && icon.size, `icon ${icon.src} did not load (${icon.status})`);
      expect(icon.served === icon.type, `icon ${icon.src} is served as ${icon.served}, not ${icon.type}`);
      expect(icon.sizes === "any" || icon.sizes === icon.size, `icon ${icon.src} is ${icon.size}, not ${icon.sizes}`);
    }
  });

  await check("level 1's solution drawn as a touch drag wins", async () => {
    await playLevel1(page, "04");
  });

  await check("hidden page saves; after a reload no consent, level 1 has 3 stars, level 2 is open", async () => {
    const other = await browser.newPage();
    await other.bringToFront();
    expect(await page.evaluate(() => document.visibilityState) === "hidden", "the game's tab did not become hidden");
    expect(await page.evaluate(() => window.heartrail.stored()), "stored() reports storage unavailable");
    await page.bringToFront();
    await other.close();
    await page.reload();
    const end = Date.now() + 30000;
    for (;;) {  // tap-to-start comes, and the consent pop-up never does
      const tree = await uiTree(page);
      if (tree) expect(!names(tree).includes("Yes"), "the consent pop-up showed again");
      if (tree && tree.elements.some((e) => e.name === "GoToLevelSelection" && e.interactable)) break;
      expect(Date.now() < end, "no tap-to-start after the reload");
      await sleep(50);
    }
    await tap(page, "GoToLevelSelection");
    await waitFor(page, "Level 1");
    await sleep(500);
    const tree = await uiTree(page);
    await shot(page, "05-grid-after-reload.png");
    expect(textOf(tree, "StarsProgressionText") === "3 / 72", `stars: ${textOf(tree, "StarsProgressionText")}`);
    expect(!levelIsLocked(tree, 2), "level 2 is still locked");
    const files = await storedFiles(page);
    expect(files["gameData.dat"], `no save in IndexedDB (files: ${Object.keys(files).join(", ")})`);
    const save = decodeSave(files["gameData.dat"], "gameData-from-indexeddb.dat");
    const states = save.playerProgressionSG.levelsStateSG;
    const one = states.find((s) => s.levelNumber === 1);
    const two = states.find((s) => s.levelNumber === 2);
    expect(save.playerConfigSG.coppaAccepted === true, "consent is not in the save");
    expect(one && one.passed && one.starsCollected === 3, `level 1 in the save: ${JSON.stringify(one)}`);
    // The save's "locked" field means the opposite of its name (true: open), as the desktop's.
    expect(two && two.locked === true && save.playerProgressionSG.lastLevelUnlockedID === "level_02",
           `level 2 in the save: ${JSON.stringify(two)}, last unlocked ${save.playerProgressionSG.lastLevelUnlockedID}`);
  });

  await check("server stopped: the page starts and plays from its service worker", async () => {
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await server.stop();
    await page.reload();
    await tap(page, "GoToLevelSelection");
    await waitFor(page, "Level 1");
    await playLevel1(page, "06-offline");
  });

  await check("site storage refused by the browser: plays, says so, leaves what is stored alone", async () => {
    // What is stored, read from a page of the site that does not run the game (closing the game's
    // page saves once more, as hiding it does).
    await page.close({runBeforeUnload: true});
    const reader = await phonePage(browser, log);
    await reader.goto(address + "manifest.webmanifest");
    const before = await storedFiles(reader);
    await browser.close();
    browser = null;
    server = await startServer(path.resolve(opt.build), new URL(address).port);  // the same origin
    blockSiteStorage(profile, true);
    browser = await launch(profile);
    page = await phonePage(browser, log);
    await page.goto(address);
    await tap(page, "Yes");
    expect(await page.evaluate(() => !document.getElementById("notice").hidden), "no notice that progress cannot be saved");
    // It lies over the game's top bar: a touch there reaches the game.
    expect(await page.evaluate(() => {
      const r = document.getElementById("notice").getBoundingClientRect();
      return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === document.getElementById("canvas");
    }), "the notice takes the touches meant for the game");
    await shot(page, "07-no-storage-notice.png");
    expect(await page.evaluate(() => window.heartrail.storageAvailable) === false, "storage is reported available");
    await tap(page, "GoToLevelSelection");
    await waitFor(page, "Level 1");
    await playLevel1(page, null);
    await page.evaluate(() => window.heartrail.stored());
    await browser.close();
    blockSiteStorage(profile, false);
    browser = await launch(profile);
    const rereader = await phonePage(browser, log);
    await rereader.goto(address + "manifest.webmanifest");
    const after = await storedFiles(rereader);
    await rereader.close();
    page = await phonePage(browser, log);
    await page.goto(address);
    expect(JSON.stringify(after) === JSON.stringify(before), "the stored files changed while storage was refused");
    expect(after["gameData.dat"], "the save is gone");
  });

  await check("back on tap-to-start quits and leaves 'tap to play again'", async () => {
    await waitFor(page, "GoToLevelSelection");
    await page.keyboard.press("Escape");
    await tap(page, "QuitYes");
    await page.waitForFunction(() => !document.getElementById("again").hidden, {timeout: 10000});
    await shot(page, "08-tap-to-play-again.png");
    expect(await page.evaluate(() => window.heartrail.exitCode) === 0, "the game did not end cleanly");
    await page.touchscreen.tap(270, 480);
    await waitFor(page, "GoToLevelSelection");
  });
} catch (e) {
  failed = true;
  if (!results.some((r) => !r.ok)) console.log(`FAIL ${e.message}`);
} finally {
  if (browser) await browser.close().catch(() => {});
  if (server) await server.stop();
  fs.writeFileSync(path.join(OUT, "browser.log"), logLines.join("\n") + "\n");
  fs.rmSync(profile, {recursive: true, force: true});
}
console.log(`web test: ${results.filter((r) => r.ok).length} of ${results.length} steps passed; screenshots in ${path.relative(ROOT, OUT) || OUT}`);
for (const line of logLines.filter((l) => /differ/.test(l))) console.log("  " + line);
process.exit(failed ? 1 : 0);

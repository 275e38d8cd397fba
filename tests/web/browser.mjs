// What the browser test and the web benchmarks share: the local server, Debian's Chromium with a
// fresh profile and a phone's viewport, and the game driven through window.heartrail with touches.
import {spawn} from "node:child_process";
import {once} from "node:events";
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";
import puppeteer from "puppeteer-core";

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
export const PHONE = {width: 540, height: 960, deviceScaleFactor: 2, hasTouch: true, isMobile: true};
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// scripts/web-serve on 127.0.0.1; port 0 picks a free one. Stopped with stop().
export async function startServer(dir, port = 0) {
  const child = spawn("python3", [path.join(ROOT, "scripts/web-serve"), "--port", String(port), "--dir", dir],
                      {stdio: ["ignore", "pipe", "inherit"]});
  let text = "";
  for await (const chunk of child.stdout) {
    text += chunk;
    if (text.includes("\n")) break;
  }
  const address = text.trim();
  if (!address.startsWith("http://127.0.0.1:")) throw new Error("web-serve did not start: " + text);
  return {
    address,
    port: Number(new URL(address).port),
    async stop() {
      if (child.exitCode !== null) return;
      child.kill("SIGTERM");
      await once(child, "exit");
    },
  };
}

// Chromium's own setting that refuses every site's storage (cookies, IndexedDB, service workers).
export function blockSiteStorage(profile, blocked) {
  const file = path.join(profile, "Default", "Preferences");
  fs.mkdirSync(path.dirname(file), {recursive: true});
  const prefs = fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, "utf8")) : {};
  prefs.profile = prefs.profile || {};
  prefs.profile.default_content_setting_values = prefs.profile.default_content_setting_values || {};
  if (blocked) prefs.profile.default_content_setting_values.cookies = 2;
  else delete prefs.profile.default_content_setting_values.cookies;
  fs.writeFileSync(file, JSON.stringify(prefs));
}

export async function launch(profile, extraArgs = []) {
  // The sandbox needs an unprivileged user; as root (containers, CI) Chromium refuses to start with it.
  const args = [...extraArgs, "--autoplay-policy=user-gesture-required", "--no-first-run"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({executablePath: CHROMIUM, headless: true, userDataDir: profile, args});
}

export async function phonePage(browser, log) {
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  page.on("console", (m) => log && log(`console ${m.type()}: ${m.text()}`));
  page.on("pageerror", (e) => log && log(`page error: ${e.message}`));
  return page;
}

export async function uiTree(page) {
  return page.evaluate(() => (window.heartrail && window.heartrail.frames > 0 ? window.heartrail.uiTree() : null));
}

// The named element once it can be tapped (at most `seconds`).
export async function waitFor(page, name, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const tree = await uiTree(page).catch(() => null);
    const found = tree && tree.elements.find((e) => e.name === name && e.interactable);
    if (found) return found;
    if (Date.now() > end) throw new Error(`no '${name}' to tap within ${seconds} s`);
    await sleep(50);
  }
}

export function centre(element) {
  return {x: element.rect[0] + element.rect[2] / 2, y: element.rect[1] + element.rect[3] / 2};
}

// A real touch (touchstart, touchend) at the element's centre.
export async function tap(page, name, seconds = 30) {
  const p = centre(await waitFor(page, name, seconds));
  await page.touchscreen.tap(p.x, p.y);
}

// A level's recorded solution, drawn as touch drags through worldToPage at the recorded pace.
export async function drawSolution(page, level) {
  const file = path.join(ROOT, "content/levels", `level_${String(level).padStart(2, "0")}.json`);
  const strokes = JSON.parse(fs.readFileSync(file, "utf8")).solution;
  const toPage = (p) => page.evaluate((x, y) => window.heartrail.worldToPage(x, y), p[0], p[1]);
  let clock = 0;
  for (const stroke of strokes) {
    await sleep(Math.max(0, stroke.startTime - clock) * 1000);
    const started = Date.now();
    const points = [];
    for (const p of stroke.points) points.push(await toPage(p));
    await page.touchscreen.touchStart(points[0].x, points[0].y);
    // The moves go out at the stroke's own pace: each one's answer comes only once the page has
    // handled it (a frame later or more), so waiting for each would stretch the stroke many times over.
    const steps = Math.max(8, Math.round(stroke.duration * 60));
    const moves = [];
    for (let i = 1; i <= steps; i++) {
      const t = (i / steps) * (points.length - 1);
      const k = Math.min(points.length - 2, Math.floor(t));
      const f = t - k;
      moves.push(page.touchscreen.touchMove(points[k].x + (points[k + 1].x - points[k].x) * f,
                                            points[k].y + (points[k + 1].y - points[k].y) * f));
      await sleep((stroke.duration * 1000) / steps);
    }
    await Promise.all(moves);
    await page.touchscreen.touchEnd();
    clock = stroke.startTime + (Date.now() - started) / 1000;
  }
}

// The data folder's files as IndexedDB holds them (emscripten's store for the folder), by name.
export async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/heartrail");
    open.onerror = () => reject(new Error("IndexedDB: " + open.error));
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) { resolve({}); return; }
      const files = {};
      const cursor = db.transaction("FILE_DATA").objectStore("FILE_DATA").openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) { resolve(files); return; }
        if (c.value.contents) files[String(c.key).replace(/^\/heartrail\//, "")] = Array.from(c.value.contents);
        c.continue();
      };
      cursor.onerror = () => reject(new Error("IndexedDB cursor: " + cursor.error));
    };
  }));
}

// The canvas's own pixels as PNG bytes.
export async function canvasPng(page) {
  const url = await page.evaluate(() => document.getElementById("canvas").toDataURL("image/png"));
  return Buffer.from(url.split(",")[1], "base64");
}

// Share of pixels where some channel differs by more than `threshold`, decoded by the browser.
export async function pixelDifference(browser, pngA, pngB, threshold) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (a, b, limit) => {
      const decode = async (b64) => {
        const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + b64)).blob());
        const c = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = c.getContext("2d");
        g.drawImage(bitmap, 0, 0);
        return g.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const [x, y] = [await decode(a), await decode(b)];
      if (x.width !== y.width || x.height !== y.height) return {share: 1, size: [x.width, x.height, y.width, y.height]};
      let differing = 0;
      for (let i = 0; i < x.data.length; i += 4) {
        if (Math.abs(x.data[i] - y.data[i]) > limit || Math.abs(x.data[i + 1] - y.data[i + 1]) > limit ||
            Math.abs(x.data[i + 2] - y.data[i + 2]) > limit)
          ++differing;
      }
      return {share: differing / (x.width * x.height), size: [x.width, x.height]};
    }, pngA.toString("base64"), pngB.toString("base64"), threshold);
  } finally {
    await page.close();
  }
}

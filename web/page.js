// The page around the game: lays the canvas out at 9:16, loads the game's files with a progress
// bar, keeps the data folder in IndexedDB, passes the page's life (hidden, shown, closed) to the
// game, and offers window.heartrail to tests and tools.
"use strict";
(function () {
  const FILES = window.HEARTRAIL_FILES;  // plain name -> the name it is served under
  const REFERENCE = {width: 1080, height: 1920};
  const DATA = "/heartrail";
  const canvas = document.getElementById("canvas");
  const fit = document.getElementById("fit");
  const $ = (id) => document.getElementById(id);

  // ---- failure: a clear message, never a blank canvas
  let failed = false;
  function fail(text) {
    if (failed) return;
    failed = true;
    $("loading").hidden = true;
    $("failure-text").textContent = text;
    $("failure").hidden = false;
  }
  window.addEventListener("error", (e) => {
    if (!started) fail("Heartrail could not start: " + (e.message || "a file is missing or broken") + ".");
  });
  window.addEventListener("unhandledrejection", (e) => {
    if (!started) fail("Heartrail could not start: " + ((e.reason && e.reason.message) || e.reason) + ".");
  });

  // ---- layout: the largest 9:16 rectangle inside the safe area, backing store CSS size × DPR,
  // at most the reference size
  let backing = {width: 0, height: 0};
  function layout() {
    const box = fit.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return;
    let width = Math.min(box.width, (box.height * REFERENCE.width) / REFERENCE.height);
    width = Math.floor(width);
    const height = Math.floor((width * REFERENCE.height) / REFERENCE.width);
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
    const ratio = window.devicePixelRatio || 1;
    const bw = Math.max(9, Math.min(REFERENCE.width, Math.round(width * ratio)));
    backing = {width: bw, height: Math.round((bw * REFERENCE.height) / REFERENCE.width)};
  }
  window.addEventListener("resize", layout);
  window.addEventListener("orientationchange", layout);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", layout);
  (function watchRatio() {  // a pixel ratio change (zoom, another screen) fires no resize everywhere
    const query = matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    query.addEventListener("change", () => { layout(); watchRatio(); }, {once: true});
  })();
  layout();

  // ---- touch first: no gestures, no long-press menu, no double-tap zoom
  for (const type of ["gesturestart", "gesturechange", "gestureend", "contextmenu", "dblclick"])
    document.addEventListener(type, (e) => e.preventDefault(), {passive: false});
  document.addEventListener("touchmove", (e) => e.preventDefault(), {passive: false});

  // ---- sound: every audio context the game makes is resumed by the first gesture that allows it
  // Making a context takes tens of milliseconds: the page makes the game's first one while the
  // game's code is still downloading and compiling, and hands it over when the game asks.
  const contexts = [];
  const NativeContext = window.AudioContext || window.webkitAudioContext;
  let early = null;
  function makeEarlyContext() {
    if (!NativeContext || early || contexts.length) return;
    try { early = new NativeContext(); } catch (e) { early = null; }
  }
  if (NativeContext) {
    const Recorded = function (options) {
      let context;
      if (early && options === undefined) { context = early; early = null; }
      else context = new NativeContext(options);
      contexts.push(context);
      return context;
    };
    Recorded.prototype = NativeContext.prototype;
    window.AudioContext = window.webkitAudioContext = Recorded;
  }
  function resumeAudio() {
    for (const c of contexts) if (c.state !== "running") c.resume().catch(() => {});
  }
  for (const type of ["touchend", "click", "keydown"]) document.addEventListener(type, resumeAudio, true);

  // ---- storage: the data folder lives in IndexedDB, loaded before the game starts and written
  // through after every write. Unavailable (private mode, blocked, quota): play without saving,
  // say so, and never write over what is stored.
  const storage = {
    ok: false, syncing: false, again: false, waiters: [],
    written(path) {
      if (!this.ok || !path.startsWith(DATA + "/")) return;
      if (this.syncing) { this.again = true; return; }
      this.sync();
    },
    sync() {
      this.syncing = true;
      this.again = false;
      Module.FS.syncfs(false, (error) => {
        this.syncing = false;
        if (error) { this.ok = false; showNotice(); }
        if (this.again && this.ok) { this.sync(); return; }
        const waiters = this.waiters;
        this.waiters = [];
        for (const w of waiters) w();
      });
    },
    stored() {
      if (!this.syncing) return Promise.resolve(this.ok);
      return new Promise((resolve) => this.waiters.push(() => resolve(this.ok)));
    },
  };
  function showNotice() {
    $("notice").hidden = false;
    setTimeout(() => { $("notice").hidden = true; }, 6000);
  }
  function loadStorage() {
    const FS = Module.FS;
    FS.mkdir(DATA);
    let db = null;
    try { db = window.indexedDB; } catch (e) { db = null; }
    if (!db) { showNotice(); return; }
    FS.mount(Module.IDBFS || FS.filesystems.IDBFS, {}, DATA);
    Module.addRunDependency("storage");
    FS.syncfs(true, (error) => {
      storage.ok = !error;
      if (error) showNotice();
      else if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
      Module.removeRunDependency("storage");
    });
  }

  // ---- ?script=URL: an input script, as --input-script on the desktop (same origin only: a page
  // should not be steered by another site's file)
  const params = new URLSearchParams(location.search);
  const args = [];
  function loadScript() {
    const address = params.get("script");
    if (!address) return;
    const url = new URL(address, location.href);
    if (url.origin !== location.origin) { fail("The script must come from this site: " + url.href); return; }
    Module.addRunDependency("script");
    fetch(url).then((r) => {
      if (!r.ok) throw new Error("the script " + url.pathname + " answered " + r.status);
      return r.arrayBuffer();
    }).then((bytes) => {
      Module.FS.writeFile("/input-script.json", new Uint8Array(bytes));
      Module.removeRunDependency("script");
    }).catch((e) => fail("Heartrail could not load its script: " + e.message + "."));
    args.push("--input-script", "/input-script.json");
  }
  if (params.has("level")) args.push("--level", params.get("level"));
  if (params.has("level") && params.has("solution")) args.push("--solution");

  // ---- the life of the page, passed to the game
  let started = false, stopped = false;
  function hidden(isHidden) { if (started && !stopped) Module._heartrail_page_hidden(isHidden ? 1 : 0); }
  document.addEventListener("visibilitychange", () => hidden(document.hidden));
  window.addEventListener("pagehide", () => hidden(true));
  window.addEventListener("pageshow", () => { if (!document.hidden) hidden(false); });

  let firstFrameAt = null, frameTimes = null, context2d = null;
  const page = {
    presented(now) {  // the frame callback's time of each frame the game ran
      if (firstFrameAt === null) firstFrameAt = performance.now();
      if (frameTimes) frameTimes.push(now);
    },
    backingSize() { return backing.width > 0 ? backing.width * 65536 + backing.height : 0; },
    present(pointer, width, height) {  // a frame's RGBA pixels in the module's memory
      if (canvas.width !== width || canvas.height !== height) return;
      if (!context2d) context2d = canvas.getContext("2d");
      const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, pointer, width * height * 4);
      context2d.putImageData(new ImageData(pixels, width, height), 0, 0);
    },
    started() {
      started = true;
      $("loading").hidden = true;
      if (!storage.ok && !$("notice").hidden) setTimeout(() => { $("notice").hidden = true; }, 6000);
    },
    stopped(code) {
      stopped = true;
      window.heartrail.exitCode = code;
      const again = $("again");
      again.hidden = false;
      again.addEventListener("click", () => location.reload(), {once: true});
    },
    showAddress(address) {
      const link = $("address-link");
      link.href = address;
      link.textContent = address;
      $("address").hidden = false;
    },
  };
  $("address-close").addEventListener("click", () => { $("address").hidden = true; });

  // ---- the progress bar
  function setStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
    if (m) $("progress").firstElementChild.style.width = Math.round((100 * Number(m[1])) / Number(m[2])) + "%";
    if (text) $("status").textContent = text.replace(/\(.*\)/, "").trim() || "Loading…";
  }

  // ---- for tests and tools
  function toPage(x, y) {
    const r = canvas.getBoundingClientRect();
    const scale = r.width / canvas.width;
    return {x: r.left + x * scale, y: r.top + y * scale, scale};
  }
  window.heartrail = {
    exitCode: null,
    runtimeReadyAt: null,
    get frames() { return started && Module._heartrail_frames_presented ? Math.max(0, Module._heartrail_frames_presented()) : 0; },
    get storageAvailable() { return storage.ok; },
    get audioRunning() { return contexts.some((c) => c.state === "running"); },
    uiTree() {
      const tree = JSON.parse(Module.UTF8ToString(Module._heartrail_ui_tree()));
      for (const e of tree.elements) {
        const p = toPage(e.rect[0], e.rect[1]);
        e.rect = [p.x, p.y, e.rect[2] * p.scale, e.rect[3] * p.scale];
      }
      const r = canvas.getBoundingClientRect();
      tree.canvas = [r.left, r.top, r.width, r.height];
      return tree;
    },
    worldToPage(x, y) {
      const text = Module.UTF8ToString(Module._heartrail_world_to_canvas(x, y));
      if (!text) return null;
      const [cx, cy] = text.split(",").map(Number);
      const p = toPage(cx, cy);
      return {x: p.x, y: p.y};
    },
    stored() { return storage.stored(); },
    readFile(name) { return Module.FS.readFile(name); },
    quit() { Module._heartrail_request_quit(); },
    // For benchmarks: when the first frame was presented (ms since navigation), the frame
    // callback times of the frames run while recording, and the size of the game's memory.
    get firstFrameAt() { return firstFrameAt; },
    recordFrames() { frameTimes = []; },
    recordedFrames() { const t = frameTimes || []; frameTimes = null; return t; },
    get memoryBytes() { return Module.HEAP8 ? Module.HEAP8.buffer.byteLength : null; },
  };

  // ---- the module: emscripten's generated script reads this object
  window.Module = {
    canvas,
    arguments: args,
    heartrailPage: page,
    heartrailStorage: storage,
    locateFile: (name) => FILES[name] || name,
    preRun: [loadStorage, loadScript],
    onRuntimeInitialized: () => { window.heartrail.runtimeReadyAt = performance.now(); },  // main starts
    setStatus,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => fail("Heartrail stopped: " + (what || "a file is missing or broken") + "."),
  };

  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch(() => {});

  const game = document.createElement("script");
  game.src = FILES["heartrail.js"];
  game.onload = makeEarlyContext;  // the game's script has asked for its files: the wait begins
  game.onerror = () => fail("Heartrail could not load " + FILES["heartrail.js"] + ".");
  document.body.appendChild(game);
})();

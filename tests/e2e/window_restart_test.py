#!/usr/bin/env python3
"""Automatic restarts in a real window never show a black play field.

usage: window_restart_test.py HEARTRAIL HEARTRAIL_SAVE CONTENT_DIR

A player with consent given (banner and hint on) and levels 1-3 passed enters level 4 from the
grid and makes about ten throws that fail, each followed by the automatic restart. The game runs
under its own Xvfb in lock step with this test (HEARTRAIL_PRESENT_SYNC): after every present the
test reads the window back from the X server, before the next frame is drawn, and measures the
share of near-black pixels in the play field (the middle of the window, clear of the top bar, the
hint and the banner).
"""
import ctypes
import ctypes.util
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_flow_test import Display  # noqa: E402

WINDOW = (388, 691)
ATTEMPTS = 10
DARK = 24           # a channel below this is near black
MOSTLY_BLACK = 0.5  # share of the play field
TIMEOUT = 600


def fail(message):
    print("window_restart_test: " + message, file=sys.stderr)
    sys.exit(1)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class WindowReader:
    """Reads a window's pixels from the X server through Xlib (no extra package)."""

    def __init__(self, display_name):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display_name.encode())
        if not self.display:
            fail("cannot open the X display")

    def dark_share(self, window, width, height):
        """Share of near-black pixels in rows 20 %..80 % of the window (every 3rd pixel)."""
        top, bottom = height * 20 // 100, height * 80 // 100
        ZPIXMAP, ALL_PLANES = 2, 0xFFFFFFFF
        image = self.x.XGetImage(self.display, window, 0, top, width, bottom - top, ALL_PLANES, ZPIXMAP)
        if not image:
            return None
        img = image.contents
        if img.bits_per_pixel != 32:
            fail("the test reads 32-bit pixels; the display gives %d" % img.bits_per_pixel)
        data = ctypes.string_at(img.data, img.bytes_per_line * img.height)
        # What XDestroyImage (a macro) does for a plain ZPixmap image: the data, then the image.
        self.x.XFree(img.data)
        self.x.XFree(image)
        dark = total = 0
        for y in range(0, bottom - top, 3):
            row = data[y * img.bytes_per_line:y * img.bytes_per_line + width * 4]
            for x in range(0, width * 4, 12):
                total += 1
                if row[x] < DARK and row[x + 1] < DARK and row[x + 2] < DARK:
                    dark += 1
        return dark / total if total else None


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw)


def prepare_player(binary, save_tool, data, work):
    """Consent given in a headless first start; then levels 1-3 passed and level 4 unlocked."""
    script = os.path.join(work, "consent.json")
    with open(script, "w") as f:
        json.dump([{"waitFor": "Yes"}, {"click": "Yes"}, {"waitFor": "GoToLevelSelection"}, {"quit": True}], f)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    run([binary, "--headless", "--offline", "--data-dir", data, "--input-script", script], env=env)
    save = os.path.join(data, "gameData.dat")
    state = json.loads(run([save_tool, "dump", save]).stdout)
    progression = state["playerProgressionSG"]
    progression["levelsStateSG"] = (
        [{"levelNumber": n, "starsCollected": 1, "passed": True, "locked": True} for n in (1, 2, 3)] +
        [{"levelNumber": 4, "starsCollected": 0, "passed": False, "locked": True}])
    progression["lastLevelUnlockedID"] = "level_04"
    run([save_tool, "write", save], input=json.dumps(state))


def failing_stroke(content):
    """A short stroke on the side away from the throw, far from the heart's path."""
    with open(os.path.join(content, "levels", "level_04.json")) as f:
        level = json.load(f)
    bounds, heart = level["bounds"], level["goodHeart"]
    away_left = heart.get("throwDirection", [1, 0])[0] > 0
    x0 = bounds["left"] + 0.4 if away_left else bounds["right"] - 1.4
    y = heart["position"][1] + 1.5
    return [[x0, y], [x0 + 0.5, y + 0.05], [x0 + 1.0, y]]


def main():
    binary, save_tool, content = sys.argv[1:4]
    work = tempfile.mkdtemp(prefix="heartrail-restart-")
    data = os.path.join(work, "data")
    os.makedirs(data)
    prepare_player(binary, save_tool, data, work)
    entered = os.path.join(work, "entered.json")
    steps = [{"waitFor": "GoToLevelSelection"}, {"click": "GoToLevelSelection"},
             {"waitFor": "Level 4"}, {"click": "Level 4"}, {"waitFor": "RestartLevelButton"},
             {"waitFor": "Hint"}, {"uiTree": entered}]
    for _ in range(ATTEMPTS):
        steps += [{"wait": 0.5}, {"stroke": failing_stroke(content), "duration": 0.3}, {"wait": 4.5}]
    steps.append({"quit": True})
    script = os.path.join(work, "restarts.json")
    with open(script, "w") as f:
        json.dump(steps, f)
    sync = os.path.join(work, "sync")
    os.makedirs(sync)
    os.mkfifo(os.path.join(sync, "presented"))
    os.mkfifo(os.path.join(sync, "ack"))

    display = Display()
    try:
        env = dict(display.env, HEARTRAIL_PRESENT_SYNC=sync, HEARTRAIL_WINDOW_SIZE="%dx%d" % WINDOW)
        log = open(os.path.join(work, "game.log"), "w")
        game = subprocess.Popen([binary, "--offline", "--data-dir", data, "--input-script", script],
                                env=env, stdout=log, stderr=subprocess.STDOUT)
        timer = threading.Timer(TIMEOUT, game.kill)
        timer.start()
        reader = WindowReader(":%d" % display.number)
        presented = open(os.path.join(sync, "presented"), "rb", buffering=0)
        ack = open(os.path.join(sync, "ack"), "wb", buffering=0)
        window = None
        frames = 0
        darkest = 0.0
        black = []
        at_level = None  # scenes activated when the level was entered; each later one is a restart
        activations = 0
        buffer = b""
        while True:
            chunk = presented.read(64)
            if not chunk:
                break
            buffer += chunk
            while b"\n" in buffer:
                line, buffer = buffer.split(b"\n", 1)
                frame, activations = (int(v) for v in line.split())
                if at_level is None and os.path.exists(entered):
                    at_level = activations
                if window is None:
                    found = subprocess.run(["xdotool", "search", "--name", "Heartrail"], env=display.env,
                                           capture_output=True, text=True).stdout.split()
                    window = int(found[0]) if found else None
                if window is not None and at_level is not None:
                    share = reader.dark_share(window, *WINDOW)
                    if share is not None:
                        frames += 1
                        darkest = max(darkest, share)
                        if share > MOSTLY_BLACK:
                            black.append((frame, round(share, 3)))
                ack.write(b"x")
        timer.cancel()
        code = game.wait(60)
        if code != 0:
            fail("the game exited %d; see %s" % (code, log.name))
    finally:
        display.close()
    restarts = activations - at_level if at_level is not None else 0
    print("window_restart_test: %d automatic restarts, %d frames read, darkest play field %.3f"
          % (restarts, frames, darkest))
    if restarts < ATTEMPTS - 2:
        fail("only %d of %d failing throws restarted the level; see %s" % (restarts, ATTEMPTS, work))
    if black:
        fail("frames with a mostly black play field (frame, share): %s" % black)
    print("window_restart_test: ok")
    shutil.rmtree(work, ignore_errors=True)  # kept for a look when the test fails


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The whole loop in a real window, driven by real X pointer and key events.

usage: window_flow_test.py HEARTRAIL HEARTRAIL_SAVE CONTENT_DIR

Starts its own Xvfb on a free private display. The game runs with an input script that only
waits for elements and writes the UI tree (it never clicks): this test reads where each element
is and clicks it with xdotool, draws level 1's solution with the X pointer, and quits with
Escape, which on tap-to-start asks "Quit?" (answered Yes with a click). A second start must skip the
consent pop-up and show the progress of the first.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

REFERENCE = (1080, 1920)
TIMEOUT = 120  # seconds for any one wait; a debug or sanitizer build draws slowly


def fail(message):
    print("window_flow_test: " + message, file=sys.stderr)
    sys.exit(1)


def free_display():
    for n in range(140 + os.getpid() % 50, 400):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            return n
    fail("no free X display number")


class Display:
    def __init__(self):
        self.number = free_display()
        self.server = subprocess.Popen(
            ["Xvfb", ":%d" % self.number, "-screen", "0", "1200x2000x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 20
        while not os.path.exists("/tmp/.X11-unix/X%d" % self.number):
            if time.time() > deadline or self.server.poll() is not None:
                fail("Xvfb did not start")
            time.sleep(0.05)
        self.env = dict(os.environ, DISPLAY=":%d" % self.number)
        self.env.pop("SDL_VIDEODRIVER", None)

    def close(self):
        self.server.terminate()
        self.server.wait(10)


class Game:
    """One run of the game in a window, with a script of waits and UI-tree dumps."""

    def __init__(self, display, binary, data_dir, work, waits):
        self.display, self.work = display, work
        self.trees = []
        steps = []
        for i, name in enumerate(waits):
            tree = os.path.join(work, "tree_%02d.json" % i)
            self.trees.append(tree)
            steps += [{"waitFor": name}, {"wait": 0.3}, {"uiTree": tree}]
        steps.append({"wait": 600})  # the test quits the game itself
        script = os.path.join(work, "script.json")
        with open(script, "w") as f:
            json.dump(steps, f)
        self.log = open(os.path.join(work, "game.log"), "w")
        self.process = subprocess.Popen([binary, "--offline", "--data-dir", data_dir, "--input-script", script],
                                        env=display.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.window = None
        self.next_tree = 0

    def xdo(self, *args):
        return subprocess.run(["xdotool"] + [str(a) for a in args], env=self.display.env, check=True,
                              capture_output=True, text=True).stdout

    def find_window(self):
        deadline = time.time() + TIMEOUT
        while time.time() < deadline:
            out = subprocess.run(["xdotool", "search", "--name", "Heartrail"], env=self.display.env,
                                 capture_output=True, text=True).stdout.split()
            if out:
                self.window = out[0]
                return
            time.sleep(0.1)
        fail("no game window")

    def tree(self):
        """Waits for the next UI tree the script writes."""
        path = self.trees[self.next_tree]
        self.next_tree += 1
        deadline = time.time() + TIMEOUT
        while time.time() < deadline:
            if self.process.poll() is not None:
                fail("the game ended early (%d); see %s" % (self.process.returncode, self.log.name))
            if os.path.exists(path):
                time.sleep(0.05)
                with open(path) as f:
                    return json.load(f)
            time.sleep(0.05)
        fail("no UI tree %s" % path)

    def move(self, x, y):
        self.xdo("mousemove", "--window", self.window, int(round(x)), int(round(y)))

    def click(self, tree, name):
        matches = [e for e in tree["elements"] if e["name"] == name]
        if len(matches) != 1 or not matches[0]["interactable"]:
            fail("'%s' is not one interactable element: %s" % (name, matches))
        x, y, w, h = matches[0]["rect"]
        self.move(x + w / 2, y + h / 2)
        time.sleep(0.1)
        self.xdo("click", "1")
        time.sleep(0.2)

    def key(self, name):
        # Through XTest to the window under the pointer, as a real key press arrives; events sent
        # to a window directly are marked synthetic and ignored.
        self.xdo("mousemove", "--window", self.window, 40, 40)
        self.xdo("windowfocus", "--sync", self.window)
        self.xdo("key", name)
        time.sleep(0.8)

    def draw(self, tree, level_file, content):
        """Draws the level's recorded solution with the pointer, in real time."""
        with open(os.path.join(content, "levels", level_file)) as f:
            level = json.load(f)
        camera = level.get("camera", {})
        size = camera.get("size", 5.0)
        center = camera.get("center", [0.0, 0.0])
        ww, wh = tree["window"]
        scale = min(ww / REFERENCE[0], wh / REFERENCE[1])
        ox, oy = (ww - REFERENCE[0] * scale) / 2, (wh - REFERENCE[1] * scale) / 2
        ppu = REFERENCE[1] / (2 * size)

        def window_point(p):
            rx = REFERENCE[0] / 2 + (p[0] - center[0]) * ppu
            ry = REFERENCE[1] / 2 + (p[1] - center[1]) * ppu
            return ox + rx * scale, oy + (REFERENCE[1] - ry) * scale

        start = time.time()
        for stroke in level["solution"]:
            while time.time() - start < stroke.get("startTime", 0):
                time.sleep(0.01)
            points = [window_point(p) for p in stroke["points"]]
            self.move(*points[0])
            self.xdo("mousedown", "1")
            steps = max(8, int(stroke.get("duration", 0.5) / 0.02))
            lengths = [0.0]
            for a, b in zip(points, points[1:]):
                lengths.append(lengths[-1] + ((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5)
            for i in range(1, steps + 1):
                want = lengths[-1] * i / steps
                j = max(k for k in range(len(lengths)) if lengths[k] <= want) if want < lengths[-1] else len(points) - 2
                j = min(j, len(points) - 2)
                seg = lengths[j + 1] - lengths[j]
                t = 0 if seg == 0 else (want - lengths[j]) / seg
                a, b = points[j], points[j + 1]
                self.move(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                time.sleep(stroke.get("duration", 0.5) / steps)
            time.sleep(0.1)
            self.xdo("mouseup", "1")

    def wait_exit(self):
        try:
            return self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("the game did not quit on Escape; see %s" % self.log.name)


def inside(inner, outer):
    x, y, w, h = inner["rect"]
    ox, oy, ow, oh = outer["rect"]
    return ox <= x + w / 2 <= ox + ow and oy <= y + h / 2 <= oy + oh


def main():
    binary, save_tool, content = sys.argv[1:4]
    work = tempfile.mkdtemp(prefix="heartrail-window-")
    data = os.path.join(work, "data")
    display = Display()
    try:
        # First start: consent, the grid, level 1 won with the pointer, on to level 2, quit.
        work1 = os.path.join(work, "1")
        os.makedirs(work1)
        run = Game(display, binary, data, work1,
                   ["Yes", "GoToLevelSelection", "Level 1", "RestartLevelButton", "Next", "RestartLevelButton",
                    "QuitYes"])
        run.find_window()
        run.click(run.tree(), "Yes")
        run.click(run.tree(), "GoToLevelSelection")
        run.click(run.tree(), "Level 1")
        run.draw(run.tree(), "level_01.json", content)
        run.click(run.tree(), "Next")
        tree = run.tree()
        if any(e["name"] == "Next" for e in tree["elements"]):
            fail("the win screen is still up after Next")
        for _ in range(3):  # level 2 -> grid -> tap-to-start -> "Quit?"
            run.key("Escape")
        run.click(run.tree(), "QuitYes")
        if run.wait_exit() != 0:
            fail("the first run exited %d" % run.process.returncode)

        # Second start: no consent, level 1's stars and level 2 unlocked with the marker.
        work2 = os.path.join(work, "2")
        os.makedirs(work2)
        run = Game(display, binary, data, work2, ["GoToLevelSelection", "Level 1", "QuitYes"])
        run.find_window()
        tree = run.tree()
        if any(e["name"] == "Yes" for e in tree["elements"]):
            fail("the consent pop-up came back after it was accepted")
        run.click(tree, "GoToLevelSelection")
        tree = run.tree()
        squares = {e["name"]: e for e in tree["elements"] if e["name"].startswith("Level ")}
        marker = [e for e in tree["elements"] if e["name"] == "YouAreHere"]
        locks = [e for e in tree["elements"] if e["name"] == "Padlock"]
        if len(marker) != 1 or not inside(marker[0], squares["Level 2"]):
            fail("the you-are-here marker is not on level 2: %s" % marker)
        locked = sorted(n for n, sq in squares.items() if any(inside(l, sq) for l in locks))
        if locked != ["Level 3", "Level 4", "Level 5", "Level 6"]:
            fail("locked squares: %s" % locked)
        for _ in range(2):  # grid -> tap-to-start -> "Quit?"
            run.key("Escape")
        run.click(run.tree(), "QuitYes")
        if run.wait_exit() != 0:
            fail("the second run exited %d" % run.process.returncode)

        dump = json.loads(subprocess.run([save_tool, "dump", os.path.join(data, "gameData.dat")],
                                         check=True, capture_output=True, text=True).stdout)
        text = json.dumps(dump)
        print(text)
        with open(os.path.join(data, "preferences.json")) as f:
            if json.load(f).get("key_coppa_accepted") != 1:
                fail("consent was not stored in the preferences")
        progression = dump["playerProgressionSG"]
        states = {s["levelNumber"]: s for s in progression["levelsStateSG"]}
        if states.get(1, {}).get("starsCollected", 0) < 1 or not states[1].get("passed"):
            fail("level 1 is not recorded as passed with stars: %s" % states.get(1))
        if 2 not in states or states[2].get("passed"):
            fail("level 2 is not recorded as unlocked and unplayed: %s" % states.get(2))
        if progression.get("lastLevelUnlockedID") != "level_02":
            fail("the last unlocked level is %s" % progression.get("lastLevelUnlockedID"))
        if not dump.get("playerConfigSG", {}).get("coppaAccepted", False):
            fail("consent is not in the save")
        print("window_flow_test: ok")
        shutil.rmtree(work, ignore_errors=True)  # kept for a look when the test fails
    finally:
        display.close()


if __name__ == "__main__":
    main()

#!/usr/bin/env bash
# The longest frame while each screen of a first session comes up, headless at 1080 x 1920: from
# the step before it to the step that finds it (its first frames included), with an empty picture
# cache and with a filled one. Screens: consent, tap-to-start, level grid, level 1, win.
#
#   bench/start_frames.sh [RUNS]   (default 3; prints the worst of the runs per screen)
set -euo pipefail

RUNS=${1:-3}
HERE=$(cd "$(dirname "$0")/.." && pwd)
GAME=${HEARTRAIL_BIN:-$HERE/build/release/heartrail}
[ -x "$GAME" ] || { echo "start_frames: build the game first (make build-release)" >&2; exit 2; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HEARTRAIL_REPORT_FRAMES=1
cat >"$WORK/script.json" <<'JSON'
[{"waitFor": "Yes"}, {"click": "Yes"}, {"waitFor": "GoToLevelSelection"}, {"click": "GoToLevelSelection"},
 {"waitFor": "Level 1"}, {"click": "Level 1"}, {"waitFor": "RestartLevelButton"}, {"solution": true},
 {"waitFor": "Next"}, {"wait": 0.5}, {"quit": true}]
JSON

for cache in first later; do
  for i in $(seq "$RUNS"); do
    [ "$cache" = first ] && rm -rf "$WORK/cache"
    rm -rf "$WORK/data"
    XDG_CACHE_HOME=$WORK/cache "$GAME" --headless --data-dir "$WORK/data" --input-script "$WORK/script.json" \
      2>"$WORK/$cache-$i.log" >/dev/null
  done
done

python3 - "$WORK" "$RUNS" <<'PY'
import re, sys
work, runs = sys.argv[1], int(sys.argv[2])
# step index of each waitFor -> the screen it finds
screens = {0: "consent", 2: "tap-to-start", 4: "level grid", 6: "level 1", 8: "win"}
for cache in ("first", "later"):
    worst = {}
    for i in range(1, runs + 1):
        frames, steps = [], {}
        for line in open("%s/%s-%d.log" % (work, cache, i)):
            m = re.search(r"frame (\d+): ([\d.]+) ms", line)
            if m: frames.append(float(m.group(2)))
            m = re.search(r"step (\d+) done", line)
            if m: steps[int(m.group(1))] = len(frames)  # met during the frame printed next
        before = 0
        for step, name in screens.items():
            met = steps.get(step)
            if met is None: continue
            window = frames[before:met + 3]
            worst[name] = max(worst.get(name, 0), max(window) if window else 0)
            before = met + 3
    print("cache %-5s " % cache + "  ".join("%s %.1f ms" % (n, worst.get(n, 0)) for n in screens.values()))
PY

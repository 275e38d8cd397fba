#!/usr/bin/env bash
# The longest frame while each screen of a first session comes up, headless at 1080 x 1920: from
# the step before it to the step that finds it (its first frames included), with an empty picture
# cache and with a filled one. Screens: consent, tap-to-start, level grid, level 1, win, level 2.
# Frame times come from the game's frame log (HEARTRAIL_FRAME_LOG, src/app/frame_log.hpp).
#
#   bench/start_frames.sh [RUNS]   (default 3; prints the worst of the runs per screen)
set -euo pipefail

RUNS=${1:-3}
HERE=$(cd "$(dirname "$0")/.." && pwd)
GAME=${HEARTRAIL_BIN:-$HERE/build/release/heartrail}
[ -x "$GAME" ] || { echo "start_frames: build the game first (make build-release)" >&2; exit 2; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cat >"$WORK/script.json" <<'JSON'
[{"waitFor": "Yes"}, {"click": "Yes"}, {"waitFor": "GoToLevelSelection"}, {"click": "GoToLevelSelection"},
 {"waitFor": "Level 1"}, {"click": "Level 1"}, {"waitFor": "RestartLevelButton"}, {"solution": true},
 {"waitFor": "Next"}, {"click": "Next"}, {"waitFor": "RestartLevelButton"}, {"wait": 0.5}, {"quit": true}]
JSON

for cache in first later; do
  for i in $(seq "$RUNS"); do
    [ "$cache" = first ] && rm -rf "$WORK/cache"
    rm -rf "$WORK/data"
    XDG_CACHE_HOME=$WORK/cache HEARTRAIL_FRAME_LOG="$WORK/$cache-$i.log" "$GAME" --headless \
      --data-dir "$WORK/data" --input-script "$WORK/script.json" >/dev/null 2>"$WORK/game.log" ||
      { cat "$WORK/game.log" >&2; exit 1; }
  done
done

python3 - "$WORK" "$RUNS" <<'PY'
import sys
work, runs = sys.argv[1], int(sys.argv[2])
# the waitFor step that finds each screen (its index in the script)
screens = {0: "consent", 2: "tap-to-start", 4: "level grid", 6: "level 1", 8: "win", 10: "level 2"}
for cache in ("first", "later"):
    worst = {}
    for i in range(1, runs + 1):
        rows = [line.split() for line in open("%s/%s-%d.log" % (work, cache, i))]
        ms = [float(r[1]) for r in rows]
        steps = [int(r[2]) for r in rows]
        before = 0
        for step, name in screens.items():
            met = next((f for f, done in enumerate(steps) if done > step), None)
            if met is None: continue
            window = ms[before:met + 3]
            worst[name] = max(worst.get(name, 0), max(window) if window else 0)
            before = met + 3
    print("cache %-5s " % cache + "  ".join("%s %.1f ms" % (n, worst.get(n, 0)) for n in screens.values()))
PY

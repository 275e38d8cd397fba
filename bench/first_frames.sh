#!/usr/bin/env bash
# The longest frame as each screen first shows: a headless run at 1080 x 1920 from a fresh data
# folder through the consent pop-up, tap-to-start, the level grid, level 1 won and level 2, with
# the game's frame log (HEARTRAIL_FRAME_LOG). Prints, for each change in the scenes loaded, the
# longest of the 30 frames from it on, then the five longest frames of the run.
#
#   bench/first_frames.sh [RUNS]   (default 3; each run is reported)
set -euo pipefail

RUNS=${1:-3}
HERE=$(cd "$(dirname "$0")/.." && pwd)
GAME=${HEARTRAIL_BIN:-$HERE/build/release/heartrail}
[ -x "$GAME" ] || { echo "first_frames: build the game first (make build-release)" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
python3 - "$WORK/script.json" <<'PY'
import json, sys
steps = [{"waitFor": "Yes"}, {"click": "Yes"}, {"waitFor": "GoToLevelSelection"},
         {"click": "GoToLevelSelection"}, {"waitFor": "Level 1"}, {"click": "Level 1"},
         {"waitFor": "RestartLevelButton"}, {"solution": True}, {"waitFor": "Next"}, {"click": "Next"},
         {"waitFor": "RestartLevelButton"}, {"wait": 1}, {"quit": True}]
json.dump(steps, open(sys.argv[1], "w"))
PY

for run in $(seq "$RUNS"); do
  rm -rf "$WORK/data"
  HEARTRAIL_FRAME_LOG="$WORK/frames.log" "$GAME" --headless --data-dir "$WORK/data" \
    --input-script "$WORK/script.json" >/dev/null 2>"$WORK/game.log" || { cat "$WORK/game.log" >&2; exit 1; }
  echo "run $run"
  python3 - "$WORK/frames.log" <<'PY'
import sys
rows = [l.split() for l in open(sys.argv[1])]
rows = [(int(r[0]), float(r[1]), r[2] if len(r) > 2 else "") for r in rows]
last = None
for i, (frame, ms, scenes) in enumerate(rows):
    if scenes != last:
        window = rows[i:i + 30]
        worst = max(window, key=lambda r: r[1])
        print(f"  from frame {frame:5d} [{scenes}]: longest {worst[1]:6.2f} ms (frame {worst[0]})")
        last = scenes
top = sorted(rows, key=lambda r: -r[1])[:5]
print("  longest frames: " + ", ".join(f"{ms:.2f} ms (frame {f})" for f, ms, _ in top))
PY
done

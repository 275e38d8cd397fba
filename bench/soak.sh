#!/usr/bin/env bash
# Memory over a long session of play: from a fresh data folder through the consent pop-up and the
# menus to level 1, then cycles of play -> win -> next -> restart -> back to the level grid ->
# level 1 again, with the services on and full-screen adverts off (a content copy whose advert
# interval is longer than the run). Resident memory (VmRSS) is sampled every 10 s of game time;
# prints the samples as "minute rss_kib anon_kib file_kib" lines (VmRSS, then its parts RssAnon, the
# process's own memory, and RssFile, mapped files such as libraries, which the kernel may drop and
# read again at will), then the slope of a straight-line fit over the samples after the first 5 minutes.
#
#   bench/soak.sh headless [GAME_MINUTES]   (default 60; fixed 1/60 s frames, faster than real time)
#   bench/soak.sh window [REAL_MINUTES]     (default 20; a 1080 x 1920 window on a private Xvfb display)
#
# Headless the run is cut at exactly GAME_MINUTES of frames (--frames), and sampled every second
# of real time: a sample's game time is its real time scaled by the run's overall ratio (the speed
# of a headless run hardly changes over a session of the same few levels).
set -euo pipefail

MODE=${1:-headless}
MINUTES=${2:-$([ "$MODE" = window ] && echo 20 || echo 60)}
HERE=$(cd "$(dirname "$0")/.." && pwd)
GAME=${HEARTRAIL_BIN:-$HERE/build/release/heartrail}
[ -x "$GAME" ] || { echo "soak: build the game first (make build-release)" >&2; exit 2; }

. "$HERE/bench/private_display.sh"

cp -r "$HERE/content" "$WORK/content"
python3 - "$WORK" "$MINUTES" <<'EOF'
import json, sys
work, minutes = sys.argv[1], float(sys.argv[2])
settings_path = work + "/content/settings.json"
settings = json.load(open(settings_path))
settings["ads"]["interstitialIntervalSeconds"] = 10 * 24 * 3600
json.dump(settings, open(settings_path, "w"), indent=2)
steps = [{"waitFor": "Yes"}, {"click": "Yes"}, {"waitFor": "GoToLevelSelection"},
         {"click": "GoToLevelSelection"}, {"waitFor": "Level 1"}, {"click": "Level 1"}]
cycle = [{"waitFor": "RestartLevelButton"}, {"solution": True}, {"waitFor": "Next"}, {"click": "Next"},
         {"waitFor": "RestartLevelButton"}, {"click": "RestartLevelButton"}, {"wait": 1},
         {"waitFor": "BackButton"}, {"click": "BackButton"}, {"waitFor": "Level 1"}, {"click": "Level 1"}]
# A cycle takes over 5 s of game time: this many never run out before the run ends.
steps += cycle * int(minutes * 12 + 20)
json.dump(steps, open(work + "/script.json", "w"))
EOF

ARGS=(--data-dir "$WORK/data" --content-dir "$WORK/content" --input-script "$WORK/script.json")
if [ "$MODE" = window ]; then
  start_private_display soak
  export HEARTRAIL_WINDOW_SIZE=1080x1920
  INTERVAL=10
else
  ARGS=(--headless --frames "$(awk -v m="$MINUTES" 'BEGIN { printf "%d", m * 3600 }')" "${ARGS[@]}")
  INTERVAL=1
fi

"$GAME" "${ARGS[@]}" >"$WORK/game.out" 2>"$WORK/game.log" &
GAME_PID=$!
START=$(date +%s.%N)
END_AT=$(awk -v s="$START" -v m="$MINUTES" 'BEGIN { printf "%.3f", s + m * 60 }')
: >"$WORK/samples"
while kill -0 "$GAME_PID" 2>/dev/null; do
  now=$(date +%s.%N)
  if [ "$MODE" = window ] && awk -v n="$now" -v e="$END_AT" 'BEGIN { exit !(n >= e) }'; then break; fi
  rss=$(awk '/^VmRSS:/ { r = $2 } /^RssAnon:/ { a = $2 } /^RssFile:/ { f = $2 } END { if (r) print r, a, f }' \
    "/proc/$GAME_PID/status" 2>/dev/null || true)
  [ -n "$rss" ] && echo "$(awk -v n="$now" -v s="$START" 'BEGIN { print n - s }') $rss" >>"$WORK/samples"
  sleep "$INTERVAL"
done
WALL=$(awk -v n="$(date +%s.%N)" -v s="$START" 'BEGIN { print n - s }')
if [ "$MODE" = window ] && kill -0 "$GAME_PID" 2>/dev/null; then
  kill "$GAME_PID" 2>/dev/null || true
elif [ "$MODE" = window ]; then
  echo "soak: the game ended before the time was up:" >&2; tail -5 "$WORK/game.log" >&2; exit 1
else
  wait "$GAME_PID" || { echo "soak: the game failed:" >&2; tail -5 "$WORK/game.log" >&2; exit 1; }
fi
GAME_PID=

# Game minutes per real second: 1/60 headless (the run's own ratio), real time in a window.
awk -v mode="$MODE" -v wall="$WALL" -v minutes="$MINUTES" '
  { t = (mode == "window") ? $1 / 60 : $1 / wall * minutes
    step = int(t * 6 + 1e-9)                  # one sample per 10 s of game time
    if (step in seen) next
    seen[step] = 1; x[n] = t; y[n] = $2; n++
    printf "%.2f %d %d %d\n", t, $2, $3, $4 }
  END {
    for (i = 0; i < n; i++) if (x[i] >= 5) { m++; sx += x[i]; sy += y[i]; sxx += x[i] * x[i]; sxy += x[i] * y[i] }
    if (m < 2) { print "soak: too few samples after 5 minutes" > "/dev/stderr"; exit 1 }
    slope = (m * sxy - sx * sy) / (m * sxx - sx * sx)
    printf "# %s, %.1f game minutes in %.0f s of real time: peak %d KiB, slope after 5 min %.1f KiB/min\n",
           mode, x[n - 1], wall, max(y, n), slope
  }
  function max(a, k,   i, v) { v = a[0]; for (i = 1; i < k; i++) if (a[i] > v) v = a[i]; return v }
' "$WORK/samples"

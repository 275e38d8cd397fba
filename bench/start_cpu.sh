#!/usr/bin/env bash
# CPU (user + system, all threads) a start costs, beside a minimal SDL2 program that opens a window
# (bench/start_reference.c, built here with the system's cc). N pairs of runs, interleaved: the
# reference, then the game to the consent pop-up and to tap-to-start, each with an empty picture
# cache (a first start) and with a filled one (a later start). Every game run starts from a fresh
# data folder, so the consent pop-up shows. Also the CPU up to level 1's first frame, through the menus. Prints each run's figures, then medians and the ratio
# of each median to the reference's.
#
#   bench/start_cpu.sh [headless|window] [PAIRS]   (default: headless, 9 pairs)
#
# The reference's CPU is mostly the system's graphics stack starting (its threads and page faults):
# on a busy machine it grows several-fold while the game's hardly moves, so read the ratio from
# a quiet machine and the game's own figures from any.
#
# headless: both programs on SDL's offscreen video driver (the game's --headless: fixed 1/60 s frames,
# as fast as they are drawn). window: both in a window on a private Xvfb display (the game on the
# real clock).
set -euo pipefail

MODE=${1:-headless}
PAIRS=${2:-9}
HERE=$(cd "$(dirname "$0")/.." && pwd)
GAME=${HEARTRAIL_BIN:-$HERE/build/release/heartrail}
[ -x "$GAME" ] || { echo "start_cpu: build the game first (make build-release)" >&2; exit 2; }
. "$HERE/bench/private_display.sh"

# shellcheck disable=SC2046
cc -O2 -o "$WORK/reference" "$HERE/bench/start_reference.c" $(pkg-config --cflags --libs sdl2)
echo '[{"waitFor": "Yes"}, {"quit": true}]' >"$WORK/consent.json"
echo '[{"waitFor": "Yes"}, {"click": "Yes"}, {"waitFor": "GoToLevelSelection"}, {"quit": true}]' >"$WORK/tap.json"
echo '[{"waitFor": "Yes"}, {"click": "Yes"}, {"waitFor": "GoToLevelSelection"}, {"click": "GoToLevelSelection"},
       {"waitFor": "Level 1"}, {"click": "Level 1"}, {"waitFor": "RestartLevelButton"}, {"quit": true}]' >"$WORK/level1.json"

GAME_ARGS=()
if [ "$MODE" = window ]; then
  start_private_display start_cpu
else
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
  GAME_ARGS=(--headless)
fi

# Seconds of user + system CPU of a command and everything it waited for.
cpu() {
  python3 -c '
import os, subprocess, sys
p = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, status, usage = os.wait4(p.pid, 0)
if status != 0: sys.exit("start_cpu: %s failed (%d)" % (sys.argv[1], status))
print("%.4f" % (usage.ru_utime + usage.ru_stime))' "$@"
}

game() {  # game SCRIPT CACHE_FOLDER
  rm -rf "$WORK/data"
  XDG_CACHE_HOME=$2 cpu "$GAME" "${GAME_ARGS[@]}" --data-dir "$WORK/data" --input-script "$WORK/$1.json"
}

game consent "$WORK/warm" >/dev/null  # fills the cache the later starts read
echo "pair reference consent_first consent_later tap_first tap_later level1_first level1_later"
for i in $(seq "$PAIRS"); do
  rm -rf "$WORK/cold"
  r=$(cpu "$WORK/reference")
  c1=$(game consent "$WORK/cold")
  rm -rf "$WORK/cold"
  c2=$(game consent "$WORK/warm")
  t1=$(game tap "$WORK/cold")
  t2=$(game tap "$WORK/warm")
  rm -rf "$WORK/cold"
  l1=$(game level1 "$WORK/cold")
  l2=$(game level1 "$WORK/warm")
  echo "$i $r $c1 $c2 $t1 $t2 $l1 $l2"
done | tee "$WORK/runs.txt"

python3 - "$WORK/runs.txt" "$MODE" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1]) if line[0].isdigit()]
names = ["reference", "consent_first", "consent_later", "tap_first", "tap_later", "level1_first", "level1_later"]
med = [statistics.median(float(r[i + 1]) for r in rows) for i in range(len(names))]
print("mode %s, %d pairs: medians (s), ratio to the reference, range" % (sys.argv[2], len(rows)))
for i, (name, m) in enumerate(zip(names, med)):
    values = [float(r[i + 1]) for r in rows]
    print("%-14s %.3f  %.2fx  %.3f-%.3f" % (name, m, m / med[0], min(values), max(values)))
PY

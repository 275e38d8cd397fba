#!/usr/bin/env bash
# The game in a real window on a virtual 1200 × 2000 screen (Xvfb on a private display number):
# runs it for N seconds and reports its frame rate (the game's own report, HEARTRAIL_REPORT_FPS)
# and the CPU it used (user + system time of the process and its threads, from /proc).
#
#   bench/window_fps.sh [SECONDS] [software|default] [-- extra heartrail arguments]
#
# The window is 1080 × 1920 (HEARTRAIL_WINDOW_SIZE); "software" asks SDL for its software
# renderer (SDL_RENDER_DRIVER=software), "default" leaves the game its own choice (SDL's, unless
# that is OpenGL drawn by the CPU, as on Xvfb: then software too). The first two seconds (start-up, level build) are not measured.
set -euo pipefail

SECONDS_TO_RUN=${1:-10}
RENDERER=${2:-software}
shift $(( $# >= 2 ? 2 : $# ))
[ "${1:-}" = "--" ] && shift
EXTRA=("$@")
[ ${#EXTRA[@]} -eq 0 ] && EXTRA=(--level 12 --solution)

HERE=$(cd "$(dirname "$0")/.." && pwd)
GAME=${HEARTRAIL_BIN:-$HERE/build/release/heartrail}
[ -x "$GAME" ] || { echo "window_fps: build the game first (cmake --preset release && cmake --build build/release)" >&2; exit 2; }
. "$HERE/bench/private_display.sh"
start_private_display window_fps

export HEARTRAIL_REPORT_FPS=1 HEARTRAIL_WINDOW_SIZE=1080x1920
[ "$RENDERER" = "software" ] && export SDL_RENDER_DRIVER=software
"$GAME" --data-dir "$WORK/data" "${EXTRA[@]}" 2>"$WORK/game.log" &
GAME_PID=$!

ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat"; }
CLK=$(getconf CLK_TCK)
sleep 2
T0=$(date +%s.%N)
C0=$(ticks)
FPS_LINES_BEFORE=$(grep -c "fps" "$WORK/game.log" || true)
sleep "$SECONDS_TO_RUN"
C1=$(ticks)
T1=$(date +%s.%N)

tail -n +"$((FPS_LINES_BEFORE + 1))" "$WORK/game.log" | grep -o "fps [0-9.]*" | awk '{print $2}' | sort -n >"$WORK/fps"
awk -v c0="$C0" -v c1="$C1" -v t0="$T0" -v t1="$T1" -v clk="$CLK" -v renderer="$RENDERER" -v f="$WORK/fps" '
  BEGIN {
    n = 0; while ((getline v < f) > 0) a[n++] = v;
    if (n == 0) { print "window_fps: the game reported no frame rate" > "/dev/stderr"; exit 1 }
    median = (n % 2) ? a[int(n / 2)] : (a[n / 2 - 1] + a[n / 2]) / 2;
    printf "renderer %s: fps median %.1f (min %.1f, max %.1f over %d s), CPU %.2f cores\n",
           renderer, median, a[0], a[n - 1], n, (c1 - c0) / clk / (t1 - t0);
  }'

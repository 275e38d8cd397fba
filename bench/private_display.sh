# Sourced by the benchmark scripts that need a real window: a scratch folder and an Xvfb server on a
# display number nobody uses, both removed on exit (with the game, when GAME_PID is set).
#
#   . "$HERE/bench/private_display.sh"   # sets WORK and cleans up on exit
#   start_private_display NAME           # sets DISPLAY and SDL's drivers for an X11 window
WORK=$(mktemp -d)
XVFB_PID=
GAME_PID=
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

start_private_display() {
  local name=$1 number= n
  command -v Xvfb >/dev/null || { echo "$name: Xvfb is missing (scripts/install-deps)" >&2; exit 2; }
  for n in $(seq 97 199); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then number=$n; break; fi
  done
  [ -n "$number" ] || { echo "$name: no free display number" >&2; exit 2; }
  Xvfb ":$number" -screen 0 1200x2000x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
  export DISPLAY=":$number" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
}

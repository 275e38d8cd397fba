#!/usr/bin/env bash
# The automatic player's difficulty and star tables over every level, from the release build:
# each level's win share over 1,000 seeded careless strokes, the share of its wins that take every
# star, the time an attempt takes, and whether each level is at most twice as easy as each of the
# three before it, plus a point.
#
#   bench/difficulty.sh [extra heartrail-difficulty arguments, e.g. --attempts 2000 --seed 7]
#
# Levels are shared out over one process per processor but one.
set -euo pipefail
HERE=$(cd "$(dirname "$0")/.." && pwd)
make -C "$HERE" --no-print-directory build-release >/dev/null
JOBS=$(( $(nproc) > 1 ? $(nproc) - 1 : 1 ))
exec "$HERE/build/release/tools/heartrail-difficulty" --jobs "$JOBS" "$@"

#!/usr/bin/env bash
# tour_test.sh HEARTRAIL TOUR_JSON README
# The tour walks a fresh data folder through every screen: it must still finish (a step whose
# element was renamed or moved ends the run with status 2), write every picture it names, and
# use only element names the README's list documents.
set -euo pipefail
bin=$1 tour=$2 readme=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/heartrail-tour-XXXXXX")
trap 'rm -rf "$tmp"' EXIT

(cd "$tmp" && "$bin" --headless --offline --data-dir "$tmp/data" --input-script "$tour" >"$tmp/log" 2>&1) || {
  cat "$tmp/log" >&2
  echo "tour_test: the tour did not finish" >&2
  exit 1
}
python3 - "$tour" "$readme" "$tmp" <<'PY'
import json, os, re, sys
tour, readme, out = sys.argv[1:4]
steps = json.load(open(tour))
documented = set(re.findall(r"`([^`]+)`", open(readme).read()))
bad = []
for step in steps:
    if "screenshot" in step:
        path = os.path.join(out, step["screenshot"])
        if not os.path.isfile(path) or os.path.getsize(path) == 0:
            bad.append("no picture " + step["screenshot"])
    for key in ("click", "waitFor"):
        name = step.get(key)
        if name and name not in documented and not re.fullmatch(r"Level [0-9]+", name):
            bad.append("'%s' is not in the README's element list" % name)
if bad:
    sys.exit("tour_test: " + "; ".join(bad))
PY

#!/usr/bin/env bash
# heartrail-save end to end: dump every fixture, write it back, refuse bad input loudly.
# Usage: heartrail_save_cli_test.sh TOOL FIXTURES_DIR
set -u
tool=$1
fixtures=$2
[ -x "$tool" ] || { echo "FAIL: $tool is not built"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

sample='{"timeManagerSG":{"lastDateTimeTicks":0},"playerConfigSG":{"coppaAccepted":false,"adsEnabled":true,"loggedInPlayGames":false},"adsModuleSG":{"currentTimerInterstitials":0.0},"playerProgressionSG":{"levelsStateSG":[{"levelNumber":1,"starsCollected":0,"passed":false,"locked":true}],"levelsStateCapacity":4,"lastLevelUnlockedID":"level_01"}}'

# The sample shape goes in and comes out unchanged.
echo "$sample" | "$tool" write "$work/sample.dat" || fail "write of the sample"
[ "$("$tool" dump "$work/sample.dat")" = "$sample" ] || fail "sample does not dump back as written"

# Every fixture: dump, write the JSON back, dump again: the same JSON and the same state.
for dat in "$fixtures"/*.dat; do
  name=$(basename "$dat" .dat)
  json=$("$tool" dump "$dat") || { fail "dump $name"; continue; }
  echo "$json" | "$tool" write "$work/$name.dat" || { fail "write $name"; continue; }
  [ "$("$tool" dump "$work/$name.dat")" = "$json" ] || fail "$name does not round-trip"
done
"$tool" dump "$fixtures/f_nullid.dat" | grep -q '"lastLevelUnlockedID":null' || fail "absent text is not null"
expected='{"timeManagerSG":{"lastDateTimeTicks":637134336000000000},"playerConfigSG":{"coppaAccepted":true,"adsEnabled":false,"loggedInPlayGames":true},"adsModuleSG":{"currentTimerInterstitials":-12.75},"playerProgressionSG":{"levelsStateSG":[{"levelNumber":-1,"starsCollected":0,"passed":false,"locked":false},{"levelNumber":2147483647,"starsCollected":-2147483648,"passed":true,"locked":false}],"levelsStateCapacity":4,"lastLevelUnlockedID":"level_01"}}'
[ "$("$tool" dump "$fixtures/h_ticks_negfloat.dat")" = "$expected" ] || fail "h_ticks_negfloat dumps wrongly"

# Bad input: a message on stderr, a non-zero exit, and no file.
bad_inputs=(
  'not json'
  '[]'
  "${sample/\"adsModuleSG\":\{\"currentTimerInterstitials\":0.0\},/}"
  "${sample/\"passed\":false/\"passed\":0}"
  "${sample/\"levelsStateCapacity\":4/\"levelsStateCapacity\":0}"
  "${sample/\"levelNumber\":1/\"levelNumber\":3000000000}"
  "${sample/\"lastDateTimeTicks\":0/\"lastDateTimeTicks\":0,\"extra\":1}"
  "${sample/\"level_01\"/7}"
)
for input in "${bad_inputs[@]}"; do
  rm -f "$work/bad.dat"
  if echo "$input" | "$tool" write "$work/bad.dat" 2>"$work/err"; then fail "accepted: $input"; fi
  grep -q "heartrail-save: bad input: " "$work/err" || fail "no message for: $input"
  [ ! -e "$work/bad.dat" ] || fail "file written for: $input"
done
head -c 500 /dev/urandom >"$work/garbage.dat"
"$tool" dump "$work/garbage.dat" >/dev/null 2>"$work/err" && fail "garbage dumped"
grep -q "not a valid save" "$work/err" || fail "no message for garbage"
"$tool" dump "$work/none.dat" 2>/dev/null && fail "missing file dumped"
"$tool" 2>/dev/null; [ $? -eq 2 ] || fail "usage without arguments"
"$tool" frobnicate x 2>/dev/null; [ $? -eq 2 ] || fail "usage for an unknown command"

[ $failures -eq 0 ] && echo "heartrail-save: all checks passed"
exit $((failures > 0))

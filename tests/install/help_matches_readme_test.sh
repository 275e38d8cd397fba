#!/usr/bin/env bash
# help_matches_readme_test.sh HEARTRAIL README
# The README's flag table and `heartrail --help` name the same flags; `--version` prints one line.
set -euo pipefail
bin=$1 readme=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/heartrail-help-XXXXXX")
trap 'rm -rf "$tmp"' EXIT

grep -oE '^\| `--[a-z-]+' "$readme" | sed 's/^| `//' | sort -u >"$tmp/readme"
"$bin" --help | grep -oE '^  --[a-z-]+' | sed 's/^ *//' | sort -u >"$tmp/help"
[ -s "$tmp/help" ] || { echo "help_matches_readme: --help lists no flags" >&2; exit 1; }
if ! diff -u --label README "$tmp/readme" --label "--help" "$tmp/help"; then
  echo "help_matches_readme: the README's flag table and --help differ (above)" >&2
  exit 1
fi
"$bin" --version | grep -qxE 'heartrail [0-9]+\.[0-9]+\.[0-9]+' || {
  echo "help_matches_readme: --version printed '$("$bin" --version)'" >&2
  exit 1
}

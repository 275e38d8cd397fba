#!/usr/bin/env bash
# The web page's files, raw and compressed with gzip -9, and their sum (goal: at most 4 MB compressed).
# usage: bench/web_sizes.sh [build/web]
set -euo pipefail
dir="${1:-build/web}"
[ -f "$dir/index.html" ] || { echo "no page in $dir: run make web" >&2; exit 1; }
raw_total=0; gz_total=0
printf "%-34s %12s %12s\n" file raw "gzip -9"
for f in "$dir"/*; do
  raw=$(stat -c %s "$f"); gz=$(gzip -9 -c "$f" | wc -c)
  raw_total=$((raw_total + raw)); gz_total=$((gz_total + gz))
  printf "%-34s %12d %12d\n" "$(basename "$f")" "$raw" "$gz"
done
printf "%-34s %12d %12d\n" total "$raw_total" "$gz_total"
goal=$((4 * 1024 * 1024))
if [ "$gz_total" -le "$goal" ]; then echo "within the 4 MB goal"; else echo "over the 4 MB goal by $((gz_total - goal)) bytes"; fi

#!/usr/bin/env bash
# install_tree_test.sh BUILD SOURCE APP_ID
# Installs BUILD into a scratch prefix and plays level 1 headless from there, with the data folder
# redirected: the picture is written, the save lands in $XDG_DATA_HOME/heartrail, nothing is
# written into the install tree, the home or the working directory, and the content is the install
# tree's own (the compiled-in source path also exists here, so it is proved by trimming the levels).
set -euo pipefail
build=$1 src=$2 app_id=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/heartrail-install-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "install_tree: $*" >&2
  exit 1
}

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "install failed"; }
for f in bin/heartrail bin/heartrail-save bin/heartrail-sounds \
  share/heartrail/settings.json share/heartrail/levels/level_01.json share/heartrail/levels/level_24.json \
  share/heartrail/sprites/heart_good_idle_01.svg share/heartrail/animators \
  "share/applications/$app_id.desktop" "share/icons/hicolor/scalable/apps/$app_id.svg" \
  "share/metainfo/$app_id.metainfo.xml"; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
[ ! -e "$prefix/share/heartrail/sprites/generator" ] || fail "the sprite generator was installed"

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry does not validate"
# A plain (not reverse-DNS) id is the one warning allowed; anything else fails.
if ! appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$tmp/appstream.log" 2>&1; then
  if grep -E '^[EW]:' "$tmp/appstream.log" | grep -v 'cid-desktopapp-is-not-rdns' | grep -q .; then
    cat "$tmp/appstream.log" >&2
    fail "metainfo does not validate"
  fi
fi

mkdir -p "$tmp/home" "$tmp/xdg" "$tmp/work"
snapshot() { (cd "$prefix" && find . -type f -print0 | sort -z | xargs -0 sha256sum; find . | sort); }
snapshot >"$tmp/before"
play() {
  (cd "$tmp/work" && env -u HEARTRAIL_CONTENT -u HEARTRAIL_FONT_DIR HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg" XDG_CACHE_HOME="$tmp/cache" \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$prefix/bin/heartrail" --headless "$@")
}

play --level 1 --frames 60 --screenshot "$tmp/shot.png" >"$tmp/run.log" 2>&1 || { cat "$tmp/run.log"; fail "the installed game failed"; }
[ -f "$tmp/shot.png" ] || fail "no screenshot"
[ "$(head -c 8 "$tmp/shot.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the screenshot is not a PNG"
# A flat or empty frame compresses to a few kilobytes; the level's sky, actors and HUD do not.
size=$(stat -c %s "$tmp/shot.png")
[ "$size" -gt 50000 ] || fail "the screenshot is only $size bytes"
[ -s "$tmp/xdg/heartrail/gameData.dat" ] || fail "no save in \$XDG_DATA_HOME/heartrail"
ls "$tmp/cache/heartrail/pictures/"*.rgba >/dev/null 2>&1 || fail "no pictures kept in \$XDG_CACHE_HOME/heartrail/pictures"
# The sound library's PulseAudio probe keeps its own runtime note under ~/.config/pulse; the game
# itself writes nothing into the home folder.
stray=$(find "$tmp/home" -type f ! -path "$tmp/home/.config/pulse/*")
[ -z "$stray" ] || fail "wrote into the home folder: $stray"
[ -z "$(ls -A "$tmp/work")" ] || fail "wrote into the working directory: $(ls -A "$tmp/work")"
snapshot >"$tmp/after"
diff "$tmp/before" "$tmp/after" >&2 || fail "wrote into the install tree"

# --data-dir overrides the XDG folder.
play --level 1 --frames 1 --data-dir "$tmp/chosen" >/dev/null 2>&1 || fail "--data-dir run failed"
[ -s "$tmp/chosen/gameData.dat" ] || fail "--data-dir did not receive the save"

# With only level 1 left in the install tree, level 2 is unknown; --content-dir still overrides.
find "$prefix/share/heartrail/levels" -name 'level_*.json' ! -name level_01.json -delete
status=0
play --level 2 --frames 1 >"$tmp/trimmed.log" 2>&1 || status=$?
[ "$status" -eq 2 ] && grep -q "there is no level 2" "$tmp/trimmed.log" || fail "content was not read from the install tree"
play --level 2 --frames 1 --content-dir "$src/content" >/dev/null 2>&1 || fail "--content-dir did not override"
echo "install_tree: ok ($size-byte screenshot)"

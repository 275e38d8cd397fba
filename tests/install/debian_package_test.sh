#!/usr/bin/env bash
# debian_package_test.sh BUILD APP_ID
# Builds the .deb of BUILD into a scratch folder and checks what it installs and what it depends on:
# the runtime libraries and the font, never a -dev package.
set -euo pipefail
build=$1 app_id=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/heartrail-deb-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "debian_package: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack failed"; }
debs=("$tmp"/heartrail_*.deb)
[ -f "${debs[0]}" ] || fail "no heartrail_*.deb written"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed -E 's/^ *//; s/[ (].*//')
has() { grep -qxF "$1" <<<"$names"; }
for p in libsdl2-2.0-0 libsdl2-image-2.0-0 libbox2d2 libopenal1 libstdc++6 libc6 fonts-dejavu-core; do
  has "$p" || fail "Depends lacks $p"
done
# Every library a packaged program links comes with a dependency on the package that holds it.
dpkg-deb -x "$deb" "$tmp/root"
ldconfig -p >"$tmp/ldcache"
for exe in "$tmp"/root/usr/bin/*; do
  for soname in $(objdump -p "$exe" | awk '$1 == "NEEDED" {print $2}'); do
    lib=$(awk -v s="$soname" '$1 == s {print $NF; exit}' "$tmp/ldcache")
    [ -n "$lib" ] || fail "$soname of $(basename "$exe") is not installed here"
    owner=$(dpkg -S "$(readlink -f "$lib")" 2>/dev/null | head -n1 | cut -d: -f1) || true
    [ -n "$owner" ] || owner=$(dpkg -S "$lib" 2>/dev/null | head -n1 | cut -d: -f1) || fail "no package holds $lib"
    has "$owner" || fail "$(basename "$exe") links $soname (package $owner), which Depends lacks"
  done
done
! grep -q -- '-dev' <<<"$depends" || fail "Depends names a -dev package"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"

dpkg-deb -c "$deb" | awk '{print $NF}' >"$tmp/contents"
for f in ./usr/bin/heartrail ./usr/bin/heartrail-save ./usr/share/heartrail/settings.json \
  ./usr/share/heartrail/levels/level_24.json ./usr/share/heartrail/sprites/heart_good_idle_01.svg \
  "./usr/share/applications/$app_id.desktop" "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  "./usr/share/metainfo/$app_id.metainfo.xml"; do
  grep -qxF "$f" "$tmp/contents" || fail "the package lacks $f"
done
! grep -qE '/generator/|^\./usr/local/' "$tmp/contents" || fail "the package holds the generator or /usr/local paths"
echo "debian_package: ok, $(basename "$deb"), $(wc -l <"$tmp/contents") entries"

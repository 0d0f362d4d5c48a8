#!/usr/bin/env bash
# Builds the Debian package into a temporary folder, checks its fields and its file list,
# unpacks it with dpkg-deb -x and runs the unpacked binary, and has lintian check it: no errors
# (its warnings are printed).
set -euo pipefail
source "$(dirname "$0")/cpack_run.sh"

cpack_into_work CPackConfig.cmake "zodivoro_${version}_$(dpkg --print-architecture).deb"
deb=$artefact

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = zodivoro ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^.+\ \<.+@.+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[[ "$(field Depends)" == *libsdl2-2.0-0* ]] || fail "Depends lacks SDL2: $(field Depends)"

dpkg-deb -x "$deb" "$work/root"
(cd "$work/root" && find . ! -type d | sed 's|^\./||' | sort) >"$work/files"
sort >"$work/expected" <<'FILES'
usr/bin/zodivoro
usr/share/applications/org.zodivoro.Zodivoro.desktop
usr/share/doc/zodivoro/LICENSE
usr/share/doc/zodivoro/NOTICE
usr/share/doc/zodivoro/changelog.gz
usr/share/doc/zodivoro/copyright
usr/share/icons/hicolor/128x128/apps/zodivoro.png
usr/share/icons/hicolor/16x16/apps/zodivoro.png
usr/share/icons/hicolor/22x22/apps/zodivoro.png
usr/share/icons/hicolor/24x24/apps/zodivoro.png
usr/share/icons/hicolor/256x256/apps/zodivoro.png
usr/share/icons/hicolor/32x32/apps/zodivoro.png
usr/share/icons/hicolor/48x48/apps/zodivoro.png
usr/share/icons/hicolor/64x64/apps/zodivoro.png
usr/share/man/man1/zodivoro.1.gz
usr/share/metainfo/org.zodivoro.Zodivoro.metainfo.xml
FILES
diff -u "$work/expected" "$work/files" || fail "the package's files differ from the list above"

# Every document of the package names this version.
share="$work/root/usr/share"
zcat "$share/man/man1/zodivoro.1.gz" | sed -n 1p | grep -qF "\"zodivoro $version\"" ||
  fail "the man page does not name $version"
grep -qF "<release version=\"$version\"" "$share/metainfo/org.zodivoro.Zodivoro.metainfo.xml" ||
  fail "the metainfo's release is not $version"
{ [[ "$(field Homepage)" == https://* ]] &&
  grep -qF "<url type=\"homepage\">$(field Homepage)</url>" \
    "$share/metainfo/org.zodivoro.Zodivoro.metainfo.xml"; } ||
  fail "Homepage: '$(field Homepage)' is not the metainfo's home page"
zcat "$share/doc/zodivoro/changelog.gz" | sed -n 1p | grep -qF "zodivoro ($version)" ||
  fail "the changelog's newest entry is not $version"

binary="$work/root/usr/bin/zodivoro"
[ "$("$binary" --version | head -n 1)" = "zodivoro $version" ] ||
  fail "--version printed: $("$binary" --version)"
env -u DISPLAY -u WAYLAND_DISPLAY "$binary" --render "$work/sky.png" || fail "--render failed"
[ "$(head -c 8 "$work/sky.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "--render did not write a PNG"

lintian --fail-on error "$deb" || fail "lintian reports errors"

#!/usr/bin/env bash
# Installs the build into a temporary prefix and validates what a desktop finds there: the
# menu entry, the AppStream metainfo, the man page (with every option of --help) and the icons.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
desktop=$share/applications/org.zodivoro.Zodivoro.desktop
metainfo=$share/metainfo/org.zodivoro.Zodivoro.metainfo.xml
manpage=$share/man/man1/zodivoro.1

version=$("$prefix/bin/zodivoro" --version | head -n 1)
[ "$version" = "zodivoro $(sed -n 's/.*release version="\([^"]*\)".*/\1/p' "$metainfo")" ] ||
  fail "metainfo release differs from '$version'"

desktop-file-validate "$desktop" || fail "desktop entry invalid"
grep -q '^Categories=Education;Science;Astronomy;$' "$desktop" || fail "categories"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "metainfo invalid"

rendered=$(MANWIDTH=100 man -l "$manpage" 2>"$prefix/man_warnings")
[ ! -s "$prefix/man_warnings" ] || fail "man page warnings: $(cat "$prefix/man_warnings")"
for section in OPTIONS KEYS "EXIT STATUS"; do
  grep -q "^$section" <<<"$rendered" || fail "man page has no $section"
done
grep -q "${version#zodivoro }" <<<"$rendered" || fail "man page does not name the version"
for option in $("$prefix/bin/zodivoro" --help | grep -o '^  --[a-z-]*'); do
  grep -q -- "$option" <<<"$rendered" || fail "man page lacks $option"
done

for size in 48 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/zodivoro.png
  # PNG signature, then the width and height of the IHDR chunk as big-endian words.
  header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
  [ $((16#${header:32:8})) -eq "$size" ] && [ $((16#${header:40:8})) -eq "$size" ] ||
    fail "$icon is not ${size}x${size}"
done
echo "install test passed"

#!/usr/bin/env bash
# Installs the build into a temporary prefix and validates what a desktop finds there: the
# menu entry, the AppStream metainfo, the man page (with every option of --help) and the icons;
# the home page is the same in the metainfo, --help, the man page and the README.
set -euo pipefail
build=$1
source_dir=$2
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

# Without a warning, and with hints (such as two main categories) counted as failures.
validation=$(desktop-file-validate "$desktop") || fail "desktop entry invalid: $validation"
[ -z "$validation" ] || fail "desktop entry: $validation"
grep -q '^Categories=Science;Astronomy;$' "$desktop" || fail "categories"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "metainfo invalid"
while read -r picture; do
  [ -f "$source_dir/docs/$picture" ] || fail "metainfo screenshot $picture is not in docs/"
done < <(sed -n 's|.*<image>.*/docs/\([^<]*\)</image>.*|\1|p' "$metainfo")
grep -q '<image>.*/docs/panel.png</image>' "$metainfo" || fail "metainfo has no screenshots"

rendered=$(MANWIDTH=100 man -l "$manpage" 2>"$prefix/man_warnings")
[ ! -s "$prefix/man_warnings" ] || fail "man page warnings: $(cat "$prefix/man_warnings")"
for section in OPTIONS KEYS "EXIT STATUS"; do
  grep -q "^$section" <<<"$rendered" || fail "man page has no $section"
done
grep -q "${version#zodivoro }" <<<"$rendered" || fail "man page does not name the version"
for option in $("$prefix/bin/zodivoro" --help | grep -o '^  --[a-z-]*'); do
  grep -q -- "$option" <<<"$rendered" || fail "man page lacks $option"
done

home=$(sed -n 's|.*<url type="homepage">\([^<]*\)</url>.*|\1|p' "$metainfo")
[ -n "$home" ] || fail "metainfo names no home page"
grep -qF "Home page: $home" <<<"$("$prefix/bin/zodivoro" --help)" || fail "--help lacks $home"
grep -qF "$home" <<<"$rendered" || fail "man page lacks the home page $home"
grep -qF "$home" "$source_dir/README.md" || fail "README lacks the home page $home"

for size in 16 22 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/zodivoro.png
  # PNG signature, then the width and height of the IHDR chunk as big-endian words.
  header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
  { [ $((16#${header:32:8})) -eq "$size" ] && [ $((16#${header:40:8})) -eq "$size" ]; } ||
    fail "$icon is not ${size}x${size}"
done
echo "install test passed"

#!/usr/bin/env bash
# The web site folder: exactly the files to host, every one but the page, the service worker
# and the manifest named by the hash of its content; the page names the version at the end of
# the line of keys and every versioned file, which the service worker keeps; the licence, the
# notices and the C library's copyright file lie beside the page.
set -euo pipefail
site=$1
source_dir=$2
version=$3
fail() {
  echo "$*" >&2
  exit 1
}

grep -qF "Zodivoro $version</p>" "$site/index.html" || fail "the page does not name $version"
for file in LICENSE NOTICE; do
  cmp -s "$source_dir/$file" "$site/$file" || fail "$file beside the page is not the tree's"
done
grep -q "^musl as a whole is licensed" "$site/COPYRIGHT.musl" || fail "no COPYRIGHT.musl"

fixed="COPYRIGHT.musl LICENSE NOTICE index.html manifest.webmanifest sw.js"
versioned=0
for path in "$site"/*; do
  name=$(basename "$path")
  [[ " $fixed " == *" $name "* ]] && continue
  [[ $name =~ ^(zodivoro|page|icon)\.([0-9a-f]{12})\.(js|wasm|svg)$ ]] || fail "unexpected file $name"
  [[ $(sha256sum "$path" | cut -c1-12) == "${BASH_REMATCH[2]}" ]] || fail "$name: not its hash"
  grep -qwF "$name" "$site/sw.js" || fail "the service worker does not keep $name"
  grep -qF "$name" "$site/index.html" "$site/manifest.webmanifest" || fail "nothing names $name"
  versioned=$((versioned + 1))
done
[[ $versioned == 4 ]] || fail "$versioned versioned files, expected the program, its module, the page script and the icon"
for name in $fixed; do [[ -f $site/$name ]] || fail "no $name"; done

#!/usr/bin/env bash
# The web build's folder: its page names the version at the end of the line of keys, and the
# licence, the notices and the C library's copyright file lie beside the page.
set -euo pipefail
web=$1
source_dir=$2
version=$3
fail() {
  echo "$*" >&2
  exit 1
}

grep -qF "Zodivoro $version</p>" "$web/index.html" || fail "the page does not name $version"
for file in LICENSE NOTICE; do
  cmp -s "$source_dir/$file" "$web/$file" || fail "$file beside the page is not the tree's"
done
grep -q "^musl as a whole is licensed" "$web/COPYRIGHT.musl" || fail "no COPYRIGHT.musl"

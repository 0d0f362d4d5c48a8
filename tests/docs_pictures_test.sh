#!/usr/bin/env bash
# The pictures in docs/ equal the ones docs_pictures makes now: a change of the drawing or of
# the star data that alters them needs `make pictures`.
set -euo pipefail
maker=$1
docs=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$maker" "$work"
for picture in "$work"/*.png; do
  name=$(basename "$picture")
  cmp -s "$picture" "$docs/$name" || {
    echo "docs pictures test: docs/$name is out of date; run make pictures" >&2
    exit 1
  }
done
echo "docs pictures test passed"

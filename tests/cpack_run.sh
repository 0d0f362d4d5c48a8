# shellcheck shell=bash disable=SC2034  # sourced: its variables are the sourcing script's
# Sourced by the release tests, whose arguments are the build folder and the version. Gives a
# temporary folder `work`, removed on exit; `fail` MESSAGE; and `cpack_into_work CONFIG NAME`,
# which makes the artefact NAME from build/CONFIG in $work/out and sets `artefact` to its path.
build=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$*" >&2
  exit 1
}
cpack_into_work() {
  cpack --config "$build/$1" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
  artefact="$work/out/$2"
  [ -f "$artefact" ] || fail "no $2; made: $(ls "$work/out")"
}

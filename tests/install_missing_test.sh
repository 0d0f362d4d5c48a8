#!/usr/bin/env bash
# tools/install_missing.sh against a stand-in apt-get that reports apt's lock as held a given
# number of times: it waits for the lock and installs, and once the bound runs out it ends with
# one clear line and a failure. Packages that are installed are left alone.
set -euo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/sh
calls=$(cat "$WORK/calls" 2>/dev/null || echo 0)
echo $((calls + 1)) >"$WORK/calls"
if [ "$calls" -lt "$LOCKED_CALLS" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 99 (apt-get)" >&2
  exit 100
fi
echo "$*" >>"$WORK/done"
FAKE
printf '#!/bin/sh\necho "unknown-package: not installed" >&2\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*
fail() {
  echo "$*" >&2
  exit 1
}
runs_done() { if [ -e "$work/done" ]; then wc -l <"$work/done"; else echo 0; fi; }

# case: locked calls, wait bound (s), expected exit status, expected apt-get runs done
while read -r locked wait_s status runs; do
  rm -f "$work/calls" "$work/done"
  set +e
  WORK=$work LOCKED_CALLS=$locked ZV_APT_WAIT_S=$wait_s PATH="$work/bin:$PATH" \
    "$script" some-package >"$work/out" 2>"$work/err"
  got=$?
  set -e
  [ "$got" = "$status" ] || fail "$locked locked calls: exit $got, not $status: $(cat "$work/err")"
  [ "$(runs_done)" = "$runs" ] ||
    fail "$locked locked calls: apt-get did not run $runs times"
  if [ "$status" = 0 ]; then
    [ "$locked" = 0 ] || grep -q "^Waiting for another package manager" "$work/out" ||
      fail "no word of the wait"
  else
    { [ "$(wc -l <"$work/err")" = 1 ] &&
      grep -q "still holds apt's lock after $wait_s s" "$work/err"; } || fail "not one clear line when the wait ran out: $(cat "$work/err")"
  fi
done <<'CASES'
0 10 0 2
3 10 0 2
1000 2 1 0
CASES

# Nothing missing: apt-get is not run at all.
rm -f "$work/calls"
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$work/bin/dpkg-query"
WORK=$work LOCKED_CALLS=0 PATH="$work/bin:$PATH" "$script" some-package
[ ! -e "$work/calls" ] || fail "apt-get ran with nothing missing"
echo "install_missing test passed"

#!/usr/bin/env bash
# Lighthouse over the page, by hand and not in CI (it is large): installs Lighthouse from its
# pinned folder tools/lighthouse/ where missing, builds the page (make web) and audits it in
# Debian's chromium (or CHROME_PATH) as a phone and as a desktop (tools/lighthouse/audit.mjs).
# Prints the scores and the failed audits, writes the whole reports to build-web/lighthouse/,
# and exits 1 when accessibility or best practices is below 100 in any state of the page.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install_missing.sh chromium nodejs
command -v npm >/dev/null || ./tools/install_missing.sh npm
# Again when the lock names other packages than those installed.
[ tools/lighthouse/node_modules/.package-lock.json -nt tools/lighthouse/package-lock.json ] ||
  npm ci --prefix tools/lighthouse --no-audit --no-fund --silent
./tools/build_web.sh
node tools/lighthouse/audit.mjs build-web/site build-web/lighthouse

#!/usr/bin/env bash
# Runs a command with an X server of its own: in_x_server.sh SCREEN COMMAND... (SCREEN as
# WxHxD); ends with the command's exit code.
set -euo pipefail
source "$(dirname "$0")/x_server.sh"
trap stop_x_server EXIT
screen=$1
shift
start_x_server "$screen"
status=0
"$@" || status=$?
exit "$status"

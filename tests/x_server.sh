# shellcheck shell=bash
# An X server of a test's own, sourced. Xvfb picks a free display number itself (-displayfd)
# and names it through a pipe once it listens, so that tests and whole runs beside each other
# never race for a number (as xvfb-run -a does), and the number read is never an earlier
# server's (as a file left from the last start can be).
x_server=
x_server_ready_s=60  # an upper bound for a failure only: the server names its number at once

# start_x_server SCREEN FOLDER: a server with the screen (WxHxD), its pid in $x_server and
# DISPLAY exported once it answers; FOLDER holds the pipe it names its number through.
start_x_server() {
  local screen=$1 pipe="$2/display" number
  for _ in 1 2 3; do
    rm -f "$pipe"
    mkfifo "$pipe"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$pipe" >/dev/null 2>&1 &
    x_server=$!
    number=
    read -r -t "$x_server_ready_s" number <"$pipe" || true
    rm -f "$pipe"
    if [ -n "$number" ]; then
      export DISPLAY=":$number"
      xdotool getdisplaygeometry >/dev/null && kill -0 "$x_server" && return 0
    fi
    stop_x_server
  done
  echo "no X server could be started" >&2
  return 1
}

stop_x_server() {
  [ -n "$x_server" ] || return 0
  kill -CONT "$x_server" 2>/dev/null || true  # a frozen server first thaws, then ends
  kill "$x_server" 2>/dev/null || true
  wait "$x_server" 2>/dev/null || true
  x_server=
}

# shellcheck shell=bash
# An X server of a test's own, sourced. Its display number is claimed with the server's lock
# file (/tmp/.X<n>-lock, which names its pid), so that xvfb-run -a and other servers beside it
# keep off that number (a server started with -displayfd writes no lock, and xvfb-run -a may
# then start a second server on the number it took). The number is chosen at random beyond the
# low ones the others search first; one already held makes the server end at once, and the
# next is tried. The server never resets when its last client leaves (-noreset), which would
# refuse the connections that come meanwhile.
x_server=
x_server_ready_s=60  # an upper bound for a failure only: the server answers within a second

# start_x_server SCREEN: a server with the screen (WxHxD), its pid in $x_server and DISPLAY
# exported once it answers as the holder of its number.
start_x_server() {
  local screen=$1 number
  number=$((200 + RANDOM % 700))
  for _ in $(seq 20); do
    number=$((number + 1))
    Xvfb ":$number" -screen 0 "$screen" -nolisten tcp -noreset >/dev/null 2>&1 &
    x_server=$!
    for _ in $(seq $((x_server_ready_s * 10))); do
      kill -0 "$x_server" 2>/dev/null || break  # the number is another server's
      if [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$number-lock")" = "$x_server" ] &&
        DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=":$number"
        return 0
      fi
      sleep 0.1
    done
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

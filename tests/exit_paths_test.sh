#!/usr/bin/env bash
# Every way the real program ends in its window, each with its documented exit code and what it
# leaves on standard error: the End key, closing the window, the signals, the window destroyed
# or killed from outside, the display lost, no sound device and no display at all.
set -euo pipefail
source "$(dirname "$0")/window_session.sh" "$1"
source "$(dirname "$0")/x_server.sh"
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  stop_x_server
  rm -rf "$work"
}
trap cleanup EXIT
lost_line="Graphics error: display connection lost"
ended_s=60  # an upper bound for a failure only: every case ends within seconds
passed=0
failed=0

start_server() { start_x_server 1280x960x24; }  # a fresh X server for each case

# Starts the program (with SIGINT at its default, as from a terminal) and waits for its window.
start_program() { open_window env --default-signal=INT "$@" "$binary"; }
# The title screen, the help screen, a number that rings the bell, a drawing: the graphics
# screen with its panel.
open_sky() {
  key 2 space
  key 5 minus 2 d BackSpace BackSpace BackSpace d
}

# name, expected exit code, expected standard error: waits for the end and compares.
finish() {
  local status=0
  timeout "$ended_s" tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" || status=$?
  pid=
  local errors
  errors=$(cat "$work/stderr")
  if [ "$status" -eq "$2" ] && [ "$errors" = "$3" ]; then
    echo "ok   $1: exit code $status"
    passed=$((passed + 1))
  else
    echo "FAIL $1: exit code $status (expected $2), standard error: '$errors' (expected '$3')"
    failed=$((failed + 1))
  fi
  stop_x_server
}

# Sends the window manager's close request, as the close button does.
close_window() {
  python3 - "$1" <<'PY'
import ctypes, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
display = x11.XOpenDisplay(None)
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = int(sys.argv[1])
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, int(sys.argv[1]), 0, 0, ctypes.byref(event))
x11.XSync(display, 0)  # the server has taken the request before this client leaves
PY
}

start_server
start_program
open_sky
key End space space
finish "End, then a key for the picture and one for the closing screen" 0 ""

start_server
start_program
open_sky
close_window "$window"
finish "window closed" 0 ""

for signal in INT TERM HUP; do
  start_server
  start_program
  open_sky
  kill -s "$signal" "$pid"
  finish "SIG$signal" 0 ""
done

start_server
start_program
xdotool windowclose "$window"
finish "window destroyed from outside" 2 "$lost_line"

start_server
start_program
xdotool windowkill "$window"
finish "window killed from outside" 2 "$lost_line"

start_server
start_program
open_sky
stop_x_server
finish "display lost while running" 2 "$lost_line"

# An X server that takes the connection but never answers: the program gives up after its
# bound, and a signal ends it at once meanwhile.
start_frozen() {
  start_server
  kill -STOP "$x_server"
  env --default-signal=INT "$binary" 2>"$work/stderr" &
  pid=$!
}
# Waits until the program catches the signal (its handler is in place), up to $ended_s.
wait_signal_caught() {
  local bit=$((1 << ($(kill -l "$1") - 1))) caught
  for _ in $(seq $((ended_s * 10))); do
    caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    (((16#${caught:-0} & bit) != 0)) && return 0
    sleep 0.1
  done
}
# name, signal: once the program takes the signal, the signal ends it with exit code 0 at
# once: not by the display's bound (exit code 2) and not only after the display thaws (it is
# killed at the end of the wait).
signal_ends_at_once() {
  wait_signal_caught "$2"
  kill -s "$2" "$pid"
  finish "$1" 0 ""
}
start_frozen
finish "display that does not answer" 2 "Graphics error: the display does not answer"
for signal in INT TERM HUP; do
  start_frozen
  signal_ends_at_once "SIG$signal while the display does not answer" "$signal"
done

# The display freezes during the automatic steps (EGA, two pages): the program waits on it
# inside a frame, and a signal still ends it at once.
for signal in INT TERM; do
  start_server
  start_program
  key 1 space d Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab y d
  kill -STOP "$x_server"
  signal_ends_at_once "SIG$signal while the display is frozen during the steps" "$signal"
done

start_server
start_program SDL_AUDIODRIVER=no-such-device
open_sky
key End space space
finish "no sound device" 0 ""

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_AUDIODRIVER "$binary" \
  2>"$work/stderr" || status=$?
if [ "$status" -eq 2 ] && [ "$(cat "$work/stderr")" = "Graphics error: no display available" ]; then
  echo "ok   no display: exit code 2"
  passed=$((passed + 1))
else
  echo "FAIL no display: exit code $status, standard error: '$(cat "$work/stderr")'"
  failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

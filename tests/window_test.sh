#!/usr/bin/env bash
# Runs the real program in a real window under Xvfb: types the keys of a short session with
# xdotool, checks screenshots of the title screen and of the graphics screen with its panel,
# and expects exit code 0.
set -euo pipefail
source "$(dirname "$0")/window_session.sh" "$1" 1280x960x24

# Without a display the program says why on standard error and ends with exit code 2.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 20 "$binary" 2>"$work/no_display" ||
  status=$?
grep -q "^Graphics error: " "$work/no_display" || { echo "no error line without a display" >&2; exit 1; }
[ "$status" -eq 2 ] || { echo "exit code $status without a display" >&2; exit 1; }

open_window "$binary"

# Fraction of lit pixels in a horizontal band (top..bottom as fractions of the screen height).
lit() { screenshot fraction "$1" "$2"; }
wait_lit() {  # band, minimum fraction: waits (up to a minute) for the window to show it
  for _ in $(seq 300); do
    if python3 -c "import sys; sys.exit(0 if $(lit "$1" "$2") >= $3 else 1)"; then return 0; fi
    sleep 0.2
  done
  echo "screen band $1..$2 never reached $3 lit (last $(lit "$1" "$2"))" >&2
  return 1
}

wait_lit 0.40 0.70 0.002   # title screen: the driver menu in the middle rows
key 2                      # VGA driver
key space                  # leave the help screen
wait_lit 0.90 1.00 0.01    # graphics screen: the panel rows at the foot
key d                      # a picture with its stars
wait_coloured() {  # "none" or "some": waits up to 10 s for pixels of more than one component
  for _ in $(seq 50); do
    count=$(screenshot coloured)
    if [ "$1" = none ] && [ "$count" -eq 0 ] && [ "$(lit 0 1)" != 0.0 ]; then return 0; fi
    if [ "$1" = some ] && [ "$count" -gt 0 ]; then return 0; fi
    sleep 0.2
  done
  echo "the window never showed $1 pixels of mixed colour (last $count)" >&2
  return 1
}
wait_coloured some
key F9                     # the night picture: shades of red only
wait_coloured none
key F9                     # and back
wait_coloured some
key Right Right Down       # the sky cursor moves
key Delete Insert          # hide and restore the panel
wait_lit 0.90 1.00 0.01
key End                    # leave the command loop; the picture stays until a key
key space                  # the closing screen
key space                  # and the end
timeout 60 tail --pid="$pid" -f /dev/null || true
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the program ended with exit code $status; its standard error:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
echo "window test passed"

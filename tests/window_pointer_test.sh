#!/usr/bin/env bash
# The mouse in a real window under Xvfb: a click on the picture places the cross and a double
# click highlights, each giving the same screen as the keys they stand for.
set -euo pipefail
source "$(dirname "$0")/window_session.sh" "$1" 1280x960x24

# The window is 1280 x 960 on this screen, twice the VGA screen's 640 x 480: the source pixel
# (400, 100) is at the window pixel (801, 201). From the centre the arrows reach the nearest
# grid position to it with 11 steps right and 16 up.
target="801 201"
arrows=$(printf 'Right %.0s' $(seq 11); printf 'Up %.0s' $(seq 16))

# Starts the program on a drawn sky of fixed settings (the clock does not change the panel),
# shown as $work/drawn.xwd: a press maps through the frame shown when it comes.
start_drawn() {
  open_window "$binary" --display vga --date 21/6/2025 --time 22:00
  key space   # leave the help screen
  key d       # draw
  settled_shot drawn
}

finish() {
  key End space space
  timeout 60 tail --pid="$pid" -f /dev/null || true
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "exit code $status; $(cat "$work/stderr")" >&2; exit 1; }
}

same() {
  cmp -s "$work/$1.xwd" "$work/$2.xwd" || { echo "$1 and $2 differ" >&2; exit 1; }
}

# The keyboard's way: arrows to the place, then F.
start_drawn
# shellcheck disable=SC2086
key $arrows
settled_shot keys_placed
key f
settled_shot keys_highlighted
finish
cmp -s "$work/drawn.xwd" "$work/keys_placed.xwd" && { echo "the arrows moved nothing" >&2; exit 1; }
cmp -s "$work/keys_placed.xwd" "$work/keys_highlighted.xwd" &&
  { echo "F highlighted nothing" >&2; exit 1; }

# A click places the cross.
start_drawn
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $target click 1
settled_shot click_placed
same click_placed keys_placed
finish

# A double click places it and highlights.
start_drawn
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $target click --repeat 2 --delay 80 1
settled_shot double_highlighted
same double_highlighted keys_highlighted
finish
echo "window pointer test passed"

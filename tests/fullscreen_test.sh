#!/usr/bin/env bash
# Alt+Enter without a window manager: the real program under Xvfb, where nobody acts on a
# fullscreen request. Checks from screenshots that the picture fills the whole screen after the
# toggle and lies wholly inside the window again after toggling back, with the panel rows at
# its foot in view both times.
set -euo pipefail
source "$(dirname "$0")/window_session.sh" "$1" 1600x1200x24
open_window "$binary"
# expect NAME LEFT_MIN LEFT_MAX RIGHT_MIN RIGHT_MAX BOTTOM_MIN BOTTOM_MAX: waits (up to a
# minute) for the lit pixels to lie so.
expect() {
  local left right bottom
  for _ in $(seq 120); do
    read -r left _ right bottom <<<"$(screenshot bounds)"
    if ((left >= $2 && left <= $3 && right >= $4 && right <= $5 && bottom >= $6 &&
      bottom <= $7)); then
      return 0
    fi
    sleep 0.5
  done
  echo "$1: lit pixels span x $left..$right, bottom $bottom" >&2
  exit 1
}
key 2
key space
# The 1280 x 960 window in the middle of the 1600 x 1200 screen, the panel in its foot.
expect windowed 160 170 1400 1440 1040 1080
key alt+Return
expect fullscreen 0 10 1560 1600 1150 1200
key alt+Return
expect "windowed again" 160 170 1400 1440 1040 1080
key End
key space
key space
wait "$pid"
echo "fullscreen test passed"

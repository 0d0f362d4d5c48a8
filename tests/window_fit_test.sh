#!/usr/bin/env bash
# The first window under a window manager (openbox) on desktops of several sizes: the window
# with its frame lies wholly on the screen and, where nothing else is asked, is the largest 4:3
# window that fits (a whole multiple of 640 x 480 on a large desktop); --window-scale and
# --fullscreen open it as asked. Its window class is the StartupWMClass of the desktop entry
# (the second argument), which matches launcher and window.
set -euo pipefail
binary=$(realpath "$1")
window_class=$(sed -n 's/^StartupWMClass=//p' "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v openbox >/dev/null || { echo "window fit test: openbox is not installed" >&2; exit 1; }

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
binary=$1 window_class=$2 screen_w=$3 screen_h=$4 expect=$5
shift 5
export SDL_AUDIODRIVER=dummy
fail() { echo "window fit test, ${screen_w}x$screen_h $expect: $*" >&2; exit 1; }
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$binary" "$@" 2>"$TMPDIR/stderr" &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zodivoro$' | head -n 1)
# The geometry once it has stood still for a moment.
geometry=""
for _ in $(seq 20); do
  sleep 0.2
  now=$(xwininfo -id "$window" | awk '/Absolute upper-left [XY]|Width|Height/ {print $NF}' | xargs)
  [ "$now" = "$geometry" ] && break
  geometry=$now
done
read -r x y w h <<<"$geometry"
read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS |
  sed -n 's/.*= //p' | tr -d ,)"
: "${left:=0}" "${right:=0}" "${top:=0}" "${bottom:=0}"
echo "${screen_w}x$screen_h $*: window $w x $h at $x,$y, frame $left $right $top $bottom"
[[ "$(xprop -id "$window" WM_CLASS)" == *", \"$window_class\"" ]] ||
  fail "the window class is not the desktop entry's $window_class"
case $expect in
  full)
    [ "$x $y $w $h" = "0 0 $screen_w $screen_h" ] || fail "not the whole screen"
    exit 0
    ;;
  fit)
    room_w=$((screen_w - left - right))
    room_h=$((screen_h - top - bottom))
    ((w * 3 - h * 4 <= 4 && h * 4 - w * 3 <= 4)) || fail "not 4:3"
    ((room_w - w <= 1 || room_h - h <= 1)) || fail "not the largest that fits"
    ;;
  *)
    [ "${w}x$h" = "$expect" ] || fail "not $expect"
    ;;
esac
((x - left >= 0 && y - top >= 0 && x + w + right <= screen_w && y + h + bottom <= screen_h)) ||
  fail "the window with its frame does not lie on the screen"
SESSION

# case: screen width, height, the window expected (fit, WxH, full), the program's arguments
while read -r screen_w screen_h expect args; do
  # shellcheck disable=SC2086
  TMPDIR=$work "$(dirname "$0")/in_x_server.sh" "${screen_w}x${screen_h}x24" \
    bash "$work/session.sh" "$binary" "$window_class" "$screen_w" "$screen_h" "$expect" $args
done <<'CASES'
1024 768 fit
800 600 fit
1600 1200 1280x960
3840 2160 2560x1920
1024 768 640x480 --window-scale 1
1024 768 full --fullscreen
CASES
echo "window fit test passed"

#!/usr/bin/env bash
# Measures the real window by hand (not in CI): starts the program under Xvfb (1280 x 960, no
# window manager) with SDL's software renderer (the default) and with the OpenGL renderer, and
# prints start-up time to the first frame beside a bare SDL window, peak memory at the panel,
# CPU while idle, and the pictures per second and CPU of the automatic steps beside a bare SDL
# loop that writes and presents the same window 60 times a second; then the time and memory of
# --render, and the goals beside the figures. Takes about three minutes (real time waits for a
# new minute). Usage: bench/window_bench.sh [path/to/zodivoro]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/zodivoro}")
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT

sdl_flags=$(pkg-config --cflags sdl2)
sdl_libs=$(pkg-config --libs sdl2)
g++ -O2 -o "$tools/first_frame" "$here/window/first_frame.cpp" -lX11
g++ -O2 -o "$tools/bare_window" "$here/window/bare_window.cpp" $sdl_flags $sdl_libs
g++ -O2 -o "$tools/bare_loop" "$here/window/bare_loop.cpp" $sdl_flags $sdl_libs
g++ -O2 -shared -fPIC -o "$tools/present_counter.so" "$here/window/present_counter.cpp" \
  $sdl_flags -ldl

xvfb-run -a -s "-screen 0 1280x960x24 -br" bash "$here/window/measure.sh" "$binary" "$tools"

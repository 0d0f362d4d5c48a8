#!/usr/bin/env bash
# Measures the real window by hand (not in CI): starts the program under Xvfb (1280 x 960, no
# window manager) with SDL's software renderer (the default) and with the OpenGL renderer, and
# prints start-up wall and CPU time to the first frame beside a bare SDL window and DOSBox
# (where installed), peak memory at the panel, CPU while idle, CPU and wake-ups in real time between minutes, and
# the pictures per second and CPU of the automatic steps beside a bare SDL loop that writes and
# presents the same window 60 times a second; then the time and memory of --render, the peers
# where installed (dosbox, kstars, stellarium), and the goals beside the figures; then, on a
# 3840 x 2160 screen, the automatic steps at every --window-scale from 1 to 4 beside the bare
# loop at 2560 x 1920. Takes about six minutes. Usage: bench/window_bench.sh [path/to/zodivoro]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/zodivoro}")
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT

read -ra sdl_flags <<<"$(pkg-config --cflags sdl2)"
read -ra sdl_libs <<<"$(pkg-config --libs sdl2)"
g++ -O2 -o "$tools/first_frame" "$here/window/first_frame.cpp" -lX11
g++ -O2 -o "$tools/bare_window" "$here/window/bare_window.cpp" "${sdl_flags[@]}" "${sdl_libs[@]}"
g++ -O2 -o "$tools/bare_loop" "$here/window/bare_loop.cpp" "${sdl_flags[@]}" "${sdl_libs[@]}"
g++ -O2 -shared -fPIC -o "$tools/present_counter.so" "$here/window/present_counter.cpp" \
  "${sdl_flags[@]}" -ldl

xvfb-run -a -s "-screen 0 1280x960x24 -br" bash "$here/window/measure.sh" "$binary" "$tools"
xvfb-run -a -s "-screen 0 3840x2160x24 -br" bash "$here/window/scales.sh" "$binary" "$tools"

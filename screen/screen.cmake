# The platform layer: Graph, Crt and the clock over a backend. It reaches nothing of the program.
zv_library(zv_screen
  SOURCES
    screen/backend.cpp screen/backend.h screen/bell.h screen/clock.cpp screen/clock.h
    screen/clock_units.h screen/crt.cpp screen/crt.h screen/fit.cpp screen/fit.h
    screen/font_8x16.cpp screen/font_8x8.cpp screen/fonts.h screen/frame_image.cpp
    screen/frame_image.h
    screen/graph.cpp screen/graph.h screen/key_bytes.h screen/modes.h screen/night_colours.cpp
    screen/night_colours.h screen/picture_name.cpp
    screen/picture_name.h screen/scan_codes.h
    screen/sharp_scale.cpp screen/sharp_scale.h screen/show_screen.cpp screen/show_screen.h
    screen/video.cpp screen/video.h screen/visual_bell.cpp screen/visual_bell.h
    screen/written_text.cpp screen/written_text.h)
# The window scaling runs over every pixel of every frame: vectorised.
set_source_files_properties(screen/sharp_scale.cpp PROPERTIES COMPILE_OPTIONS -O3)

# The backend without a window: the tests, --render and the picture tools draw through it.
zv_library(zv_headless SOURCES screen/headless.cpp screen/headless.h DEPS zv_screen)

if(EMSCRIPTEN)
  return()
endif()

# PNG files (--render and the picture key) are written by the native program only.
find_package(PNG REQUIRED)
zv_library(zv_png
  SOURCES
    screen/png_file.cpp screen/png_file.h screen/temporary_file.cpp screen/temporary_file.h
    screen/window_picture.cpp screen/window_picture.h
  DEPS zv_screen PNG::PNG)

# The window backend: the only code that knows SDL.
find_package(SDL2 REQUIRED)
zv_library(zv_sdl
  SOURCES
    screen/sdl_backend.cpp screen/sdl_backend.h screen/sdl_bell.cpp screen/sdl_bell.h
    screen/sdl_clock_wait.cpp screen/sdl_clock_wait.h
    screen/sdl_host.cpp screen/sdl_host.h screen/sdl_keys.cpp screen/sdl_keys.h
    screen/sdl_pointer.cpp screen/sdl_pointer.h
    screen/sdl_window_manager.cpp screen/sdl_window_manager.h
  DEPS zv_screen zv_png SDL2::SDL2)
# X11: the display connection's loss ends the program, real time sleeps on the connection, and
# fullscreen without a window manager is done by hand.
find_package(X11 REQUIRED)
target_link_libraries(zv_sdl PRIVATE X11::X11)

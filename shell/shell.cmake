# What every folder above the platform stands on: the display state and picture geometry, the
# key codes and key reader, the exit codes, the colour mapping every drawing goes through
# (sky/colour.*) and the sky cursor the highlight mode measures from.
zv_library(zv_display
  SOURCES
    shell/command_keys.h shell/display.cpp shell/display.h shell/exit_codes.h shell/key_reader.cpp
    shell/key_reader.h shell/sky_cursor.cpp shell/sky_cursor.h sky/colour.cpp sky/colour.h
  DEPS zv_astro zv_screen)

# The shell's top: the program, start-up and shutdown, the command loop, the text screens, and
# the two animation modes of the draw command (settings/animation.*).
zv_library(zv_shell
  SOURCES
    settings/animation.cpp settings/animation.h shell/closing_text.cpp shell/command_line.cpp
    shell/command_line.h shell/command_loop.cpp shell/command_loop.h shell/look_at.cpp
    shell/look_at.h shell/panel_entries.cpp shell/panel_entries.h shell/pointer_keys.cpp
    shell/pointer_keys.h shell/program.cpp shell/program.h shell/program_state.cpp
    shell/program_state.h shell/screen_text.cpp shell/screen_text.h shell/settings_link.cpp
    shell/settings_link.h shell/startup.cpp shell/startup.h shell/text_screens.cpp
    shell/text_screens.h
  DEPS zv_info zv_sky zv_settings zv_display zv_astro zv_screen)
# The version as a C++ constant: #include "zodivoro_version.h" (kProgramVersion).
configure_file(shell/version.h.in ${CMAKE_BINARY_DIR}/generated/zodivoro_version.h @ONLY)
target_include_directories(zv_shell PRIVATE ${CMAKE_BINARY_DIR}/generated)

if(EMSCRIPTEN)
  return()
endif()

# --render: the program drawing headless into a PNG file instead of a window.
zv_library(zv_render
  SOURCES shell/render.cpp shell/render.h
  DEPS zv_shell zv_settings zv_display zv_headless zv_png zv_screen)

# The window program.
add_executable(zodivoro shell/main.cpp)
target_link_libraries(zodivoro PRIVATE zv_shell zv_render zv_sdl)
target_compile_options(zodivoro PRIVATE ${ZV_WARNINGS})

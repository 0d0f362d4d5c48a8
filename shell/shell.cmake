# The shell's shared state, which every folder above the screen may use: the display state, the
# key codes and key reader, the exit codes.
zv_library(zv_shell_state
  SOURCES
    shell/display.cpp shell/display.h shell/exit_codes.h shell/key_reader.cpp shell/key_reader.h
  DEPS zv_astro zv_real zv_screen)

# The sky cursor, which the highlight mode measures from.
zv_library(zv_sky_cursor
  SOURCES shell/sky_cursor.cpp shell/sky_cursor.h
  DEPS zv_colour zv_shell_state zv_screen)

# The shell's top: the program, start-up and shutdown, the command loop, the text screens.
zv_library(zv_shell
  SOURCES
    shell/closing_text.cpp shell/command_line.cpp shell/command_line.h shell/command_loop.cpp
    shell/command_loop.h shell/pointer_keys.cpp shell/pointer_keys.h shell/program.cpp
    shell/program.h shell/program_state.cpp shell/program_state.h shell/screen_text.cpp
    shell/screen_text.h shell/settings_link.cpp shell/settings_link.h shell/startup.cpp
    shell/startup.h shell/text_screens.cpp shell/text_screens.h
  DEPS zv_info zv_animation zv_sky zv_sky_cursor zv_settings zv_colour zv_shell_state zv_astro
       zv_settings_record zv_real zv_screen)
# The version as a C++ constant: #include "zodivoro_version.h" (kProgramVersion).
configure_file(shell/version.h.in ${CMAKE_BINARY_DIR}/generated/zodivoro_version.h @ONLY)
target_include_directories(zv_shell PRIVATE ${CMAKE_BINARY_DIR}/generated)

if(EMSCRIPTEN)
  return()
endif()

# --render: the program drawing headless into a PNG file instead of a window.
zv_library(zv_render
  SOURCES shell/render.cpp shell/render.h
  DEPS zv_shell zv_settings zv_shell_state zv_headless zv_png zv_screen)

# The window program.
add_executable(zodivoro shell/main.cpp)
target_link_libraries(zodivoro PRIVATE zv_shell zv_render zv_sdl)
target_compile_options(zodivoro PRIVATE ${ZV_WARNINGS})

# The web build: the program with the browser backend as zodivoro.js and zodivoro.wasm beside
# the page index.html, all in the build folder, servable by any static file server.

# The data embedding tools run under node and read the host's files; the module inside the
# script, since node 20 would fetch a separate .wasm as a URL.
foreach(tool embed_stars embed_texts)
  target_link_options(${tool} PRIVATE -sNODERAWFS=1 -sSINGLE_FILE=1)
endforeach()

# The browser backend: the only code that knows the page.
zv_library(zv_web
  SOURCES screen/web_backend.cpp screen/web_backend.h screen/web_keys.cpp screen/web_keys.h
  DEPS zv_screen)

add_executable(zodivoro_web shell/web_main.cpp)
set_target_properties(zodivoro_web PROPERTIES OUTPUT_NAME zodivoro)
target_link_libraries(zodivoro_web PRIVATE zv_shell zv_web)
target_compile_options(zodivoro_web PRIVATE ${ZV_WARNINGS})
target_link_options(zodivoro_web PRIVATE
  -sASYNCIFY                   # key waits sleep in the browser's event loop
  -sASYNCIFY_IMPORTS=WebSleep,WebAwaitFrame  # the page calls that sleep
  -sASYNCIFY_STACK_SIZE=65536  # the frames saved while the program sleeps
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web)
# The page names the version at the end of its line of keys.
configure_file(screen/web_index.html ${CMAKE_BINARY_DIR}/index.html @ONLY)
# The licence and the notices travel with the page, with the copyright file of the C library
# that emscripten compiles in.
configure_file(LICENSE ${CMAKE_BINARY_DIR}/LICENSE COPYONLY)
configure_file(NOTICE ${CMAKE_BINARY_DIR}/NOTICE COPYONLY)
configure_file(${EMSCRIPTEN_ROOT_PATH}/system/lib/libc/musl/COPYRIGHT
               ${CMAKE_BINARY_DIR}/COPYRIGHT.musl COPYONLY)

# The drawing's cost in WebAssembly, for bench/web_bench.mjs; runs under node. (Its source is
# not named *_bench.cpp, which the native benchmarks' glob would take.)
add_executable(draw_sky_wasm_bench bench/draw_sky_wasm.cpp)
target_link_libraries(draw_sky_wasm_bench PRIVATE zv_shell zv_headless)
target_compile_options(draw_sky_wasm_bench PRIVATE ${ZV_WARNINGS})
target_link_options(draw_sky_wasm_bench PRIVATE -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)

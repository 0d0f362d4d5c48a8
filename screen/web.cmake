# The web build: the program with the browser backend as zodivoro.js and zodivoro.wasm, and the
# page around it; the files to host are written into site/, servable by any static file server.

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
  -sASYNCIFY_IMPORTS=WebSleep,WebAwaitShown,WebSleepWhileHidden  # the calls that sleep
  -sASYNCIFY_STACK_SIZE=65536  # the frames saved while the program sleeps
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web)
# The files to host, in build-web/site/ (see tools/web_site.cmake), made anew after every
# build of the program or a change of the page's sources.
set(ZV_WEB_SITE_SOURCES screen/web_index.html screen/web_page.js screen/web_sw.js
    screen/web_manifest.webmanifest screen/web_icon.svg LICENSE NOTICE tools/web_site.cmake)
list(TRANSFORM ZV_WEB_SITE_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/site/index.html
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DBUILD=${CMAKE_BINARY_DIR}
          -DSITE=${CMAKE_BINARY_DIR}/site -DVERSION=${PROJECT_VERSION}
          -DMUSL_COPYRIGHT=${EMSCRIPTEN_ROOT_PATH}/system/lib/libc/musl/COPYRIGHT
          -P ${CMAKE_SOURCE_DIR}/tools/web_site.cmake
  DEPENDS zodivoro_web ${ZV_WEB_SITE_SOURCES}
  COMMENT "The page's files to host, in site/")
add_custom_target(web_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site/index.html)

# The drawing's cost in WebAssembly, for bench/web_bench.mjs, which runs it in chromium. (Its
# source is not named *_bench.cpp, which the native benchmarks' glob would take.)
add_executable(draw_sky_wasm_bench bench/draw_sky_wasm.cpp)
target_link_libraries(draw_sky_wasm_bench PRIVATE zv_shell zv_headless)
target_compile_options(draw_sky_wasm_bench PRIVATE ${ZV_WARNINGS})
target_link_options(draw_sky_wasm_bench PRIVATE -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)

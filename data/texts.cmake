# The constellation texts: data/texts.txt (UTF-8) is checked and turned into code page 437 line
# constants by a host tool; the generated source becomes part of zv_info.
add_executable(embed_texts tools/embed_texts.cpp)
target_compile_options(embed_texts PRIVATE ${ZV_WARNINGS})

set(ZV_TEXTS_INPUT ${CMAKE_SOURCE_DIR}/data/texts.txt)
set(ZV_TEXTS_OUTPUT ${CMAKE_BINARY_DIR}/generated/texts_data.cpp)
add_custom_command(
  OUTPUT ${ZV_TEXTS_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND embed_texts ${ZV_TEXTS_INPUT} ${ZV_TEXTS_OUTPUT}
  DEPENDS embed_texts ${ZV_TEXTS_INPUT}
  COMMENT "Embedding the constellation texts"
  VERBATIM)
target_sources(zv_info PRIVATE ${ZV_TEXTS_OUTPUT})

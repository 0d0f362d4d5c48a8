# The star catalogue: data/stars.csv is checked and turned into a C++ table at build time by
# the host tool embed_stars; a malformed row fails the build with its line number.
add_executable(embed_stars tools/embed_stars.cpp)
target_include_directories(embed_stars PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(embed_stars PRIVATE ${ZV_WARNINGS})

set(ZV_STARS_GENERATED ${CMAKE_BINARY_DIR}/generated/stars_data.cpp)
add_custom_command(
  OUTPUT ${ZV_STARS_GENERATED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND embed_stars stars.csv ${ZV_STARS_GENERATED}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/data
  DEPENDS embed_stars ${CMAKE_SOURCE_DIR}/data/stars.csv
  COMMENT "Embedding data/stars.csv"
  VERBATIM)
target_sources(zv_sky PRIVATE ${ZV_STARS_GENERATED})

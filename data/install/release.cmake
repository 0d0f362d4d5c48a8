# The release this build makes: the newest section of CHANGELOG.md must be the project's
# version, and its date is the release date (ZV_RELEASE_DATE) that the documents show.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
file(STRINGS ${CMAKE_SOURCE_DIR}/CHANGELOG.md ZV_NEWEST_RELEASE REGEX "^## " LIMIT_COUNT 1)
if(NOT ZV_NEWEST_RELEASE MATCHES "^## ([^ ]+) - ([0-9]+-[0-9]+-[0-9]+)$"
   OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md must begin with a section \"## ${PROJECT_VERSION} - <date>\"")
endif()
set(ZV_RELEASE_DATE ${CMAKE_MATCH_2})

# The home page that --help, the man page, the package and the metainfo name; its folder docs/
# holds the screenshots the metainfo shows. Until the site is up it is the README.
set(ZV_HOME_PAGE_URL "https://zodivoro.org/" CACHE STRING "The home page, ending in /")

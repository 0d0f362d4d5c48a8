# The release documents, their install, and the Debian package and source tarball built by CPack
# (`make package`).
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/debian_changelog.cmake)

set(ZV_PACKAGE_MAINTAINER "The Zodivoro developers <zodivoro@example.org>"
    CACHE STRING "Maintainer of the Debian package, as Name <address>")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS CHANGELOG.md LICENSE NOTICE .gitignore)

# The newest section of the changelog is this version's; its date is the release date.
file(STRINGS CHANGELOG.md ZV_NEWEST_RELEASE REGEX "^## " LIMIT_COUNT 1)
if(NOT ZV_NEWEST_RELEASE MATCHES "^## ([^ ]+) - ([0-9]+-[0-9]+-[0-9]+)$"
   OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md must begin with a section \"## ${PROJECT_VERSION} - <date>\"")
endif()
set(ZV_RELEASE_DATE ${CMAKE_MATCH_2})

# Debian's form of the documents: the copyright file holds the licence and the notices, the
# changelog is compressed as Debian wants it.
set(ZV_DEBIAN_DIR ${CMAKE_BINARY_DIR}/debian)
file(READ LICENSE ZV_LICENSE_TEXT)
file(READ NOTICE ZV_NOTICE_TEXT)
file(WRITE ${ZV_DEBIAN_DIR}/copyright.tmp
     "Zodivoro ${PROJECT_VERSION}\n\n${ZV_LICENSE_TEXT}\n\n${ZV_NOTICE_TEXT}")
file(RENAME ${ZV_DEBIAN_DIR}/copyright.tmp ${ZV_DEBIAN_DIR}/copyright)
zv_write_debian_changelog(CHANGELOG.md ${PROJECT_NAME} "${ZV_PACKAGE_MAINTAINER}"
                          ${ZV_DEBIAN_DIR}/changelog)
execute_process(COMMAND gzip -9 -n -c ${ZV_DEBIAN_DIR}/changelog
                OUTPUT_FILE ${ZV_DEBIAN_DIR}/changelog.gz.tmp COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${ZV_DEBIAN_DIR}/changelog.gz.tmp ${ZV_DEBIAN_DIR}/changelog.gz)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(FILES LICENSE NOTICE ${ZV_DEBIAN_DIR}/copyright ${ZV_DEBIAN_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The binary package.
set(CPACK_PACKAGE_VENDOR "The Zodivoro developers")
set(CPACK_PACKAGE_CONTACT "${ZV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive star chart with precession and planets")
set(CPACK_PACKAGE_DESCRIPTION
    "Zodivoro draws the 864 stars of all 88 constellations and the old\n"
    "constellation Argo as an ideal camera would photograph them from any\n"
    "latitude, on any date from the year -9999 to 99999 and at any time of day,\n"
    "with the precession of the earth's axis, the sun and the planets Mercury\n"
    "to Pluto. A cross over the picture highlights the nearest constellation and\n"
    "shows its name and information text. The sky can be animated in steps of\n"
    "date and time or follow the system clock. All settings are typed into a\n"
    "panel below the picture, on EGA/VGA-style screens shown in an SDL window.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

# The source tarball: the tree without what .gitignore leaves out, nor git's own files.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/[.]git$" "/[.]git/")
file(STRINGS .gitignore ZV_IGNORED REGEX "^[^#]")
foreach(pattern IN LISTS ZV_IGNORED)
  string(REGEX REPLACE "/$" "" pattern "${pattern}")
  string(REGEX REPLACE "([.+])" "[\\1]" pattern "${pattern}")
  string(REPLACE "*" "[^/]*" pattern "${pattern}")
  list(APPEND CPACK_SOURCE_IGNORE_FILES "/${pattern}$" "/${pattern}/")
endforeach()

include(CPack)

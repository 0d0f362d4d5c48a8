# The documents every install carries, and the Debian package and source tarball that CPack
# builds (`make package`).
include(GNUInstallDirs)

set(ZV_PACKAGE_MAINTAINER "The Zodivoro developers <zodivoro@example.org>"
    CACHE STRING "Maintainer of the Debian package, as Name <address>")

# Directories made by the install are 755 whatever the umask, as packages want them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(FILES LICENSE NOTICE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The binary package. Debian's copyright file, changelog and compressed man pages are added
# to its staged files by debian_docs.cmake.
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
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZV_HOME_PAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_docs.cmake)
set(CPACK_ZV_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_ZV_DOC_DIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_ZV_MAN_DIR ${CMAKE_INSTALL_MANDIR})

# The source tarball: the tree as git sees it, without what it ignores (source_ignore.cmake).
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/source_ignore.cmake)

include(CPack)

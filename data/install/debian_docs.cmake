# Run by CPack on the staged files of the Debian package: adds Debian's copyright file (the
# licence and the notices), its changelog written from CHANGELOG.md, and compresses the man
# pages, all as Debian's policy wants them.
# CPack runs it for the source tarball too, which takes the tree as it is.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/debian_changelog.cmake)

set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/${CPACK_ZV_DOC_DIR})

file(READ ${CPACK_ZV_SOURCE_DIR}/LICENSE license)
file(READ ${CPACK_ZV_SOURCE_DIR}/NOTICE notice)
file(WRITE ${doc}/copyright "Zodivoro ${CPACK_PACKAGE_VERSION}\n\n${license}\n\n${notice}")

zv_write_debian_changelog(${CPACK_ZV_SOURCE_DIR}/CHANGELOG.md ${CPACK_PACKAGE_NAME}
                          "${CPACK_DEBIAN_PACKAGE_MAINTAINER}" ${doc}/changelog)
file(GLOB_RECURSE man_pages ${root}/${CPACK_ZV_MAN_DIR}/*.[1-9])
foreach(file ${doc}/changelog ${man_pages})
  execute_process(COMMAND gzip -9 -n ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

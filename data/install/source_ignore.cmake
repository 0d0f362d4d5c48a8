# Read by CPack as its project config file. For the source tarball it leaves out what git
# ignores in the tree as it is at that moment (build folders, node_modules of the tests ...),
# with git's own rules for every .gitignore, and git's files.
if(NOT CPACK_INSTALLED_DIRECTORIES)  # set for the source tarball only
  return()
endif()

string(REGEX REPLACE "([][+.*()^$?|\\\\{}])" "\\\\\\1" source_regex "${CPACK_ZV_SOURCE_DIR}")
set(CPACK_IGNORE_FILES "^${source_regex}/(.*/)?[.]git(/|$)")
execute_process(
  COMMAND git -C ${CPACK_ZV_SOURCE_DIR} ls-files --others --ignored --exclude-standard --directory
  OUTPUT_VARIABLE ignored OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_VARIABLE git_error RESULT_VARIABLE git_status)
if(NOT git_status EQUAL 0)
  message(FATAL_ERROR "The source tarball is made from a git checkout of the tree: ${git_error}")
endif()
string(REPLACE "\n" ";" ignored "${ignored}")
foreach(path IN LISTS ignored)
  string(REGEX REPLACE "/$" "" path "${path}")
  string(REGEX REPLACE "([][+.*()^$?|\\\\{}])" "\\\\\\1" path "${path}")
  list(APPEND CPACK_IGNORE_FILES "^${source_regex}/${path}(/|$)")
endforeach()

# cmake -P: the Debian changelog written from a small CHANGELOG.md with three versions (two of
# them released on one day), a heading, a bullet running over two lines, a paragraph and a
# semicolon.
include(${CMAKE_CURRENT_LIST_DIR}/../data/install/debian_changelog.cmake)

string(RANDOM LENGTH 8 suffix)
set(work ${CMAKE_CURRENT_BINARY_DIR}/debian_changelog_test_${suffix})
file(WRITE ${work}/CHANGELOG.md [[
# Changelog

Intro text that is not part of any version.

## 1.1.1 - 2027-03-01

- A fix on the day.

## 1.1.0 - 2027-03-01

### Fixes

- The first fix; it runs on
  to a second line.
- The second fix.

## 1.0.0 - 2026-12-23

The first release.
]])
zv_write_debian_changelog(${work}/CHANGELOG.md zodivoro "A Maintainer <a@example.org>"
                          ${work}/changelog)
file(READ ${work}/changelog written)
file(REMOVE_RECURSE ${work})

set(expected [[
zodivoro (1.1.1) unstable; urgency=medium

  * A fix on the day.

 -- A Maintainer <a@example.org>  Mon, 01 Mar 2027 00:01:00 +0000

zodivoro (1.1.0) unstable; urgency=medium

  * Fixes:
    - The first fix; it runs on
      to a second line.
    - The second fix.

 -- A Maintainer <a@example.org>  Mon, 01 Mar 2027 00:00:00 +0000

zodivoro (1.0.0) unstable; urgency=medium

  * The first release.

 -- A Maintainer <a@example.org>  Wed, 23 Dec 2026 00:00:00 +0000
]])
if(NOT written STREQUAL expected)
  message(FATAL_ERROR "Debian changelog differs; written:\n${written}")
endif()

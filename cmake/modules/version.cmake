# The version, AGEPOLL_VERSION: the changelog's latest entry's, which the Debian package must
# carry anyway, so that it stands in one place.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../../changelog latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^agepoll \\(([0-9.]+)\\) ")
  message(FATAL_ERROR "changelog: no version in its latest entry: ${latest}")
endif()
set(AGEPOLL_VERSION ${CMAKE_MATCH_1})

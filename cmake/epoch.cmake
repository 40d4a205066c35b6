# The one time that the build stamps into everything it makes (the packages' members, the
# Windows program's header, the manual page's date), so that every build of one commit gives
# the same bytes: SOURCE_DATE_EPOCH when it is given, else the date of the changelog's latest
# entry, as Debian's own tools take it. Sets AGEPOLL_EPOCH, and SOURCE_DATE_EPOCH for the rest
# of the configuration.
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(AGEPOLL_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  # The latest entry's trailer: " -- name <address>  Tue, 22 Dec 2026 12:00:00 +0000".
  file(STRINGS ${PROJECT_SOURCE_DIR}/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  if(NOT trailer MATCHES
     ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "changelog: no date in the latest entry's trailer: ${trailer}")
  endif()
  set(day ${CMAKE_MATCH_1})
  list(FIND months ${CMAKE_MATCH_2} month)
  math(EXPR month "${month} + 1")
  # Days since 1970-01-01 of a date in the proleptic Gregorian calendar, with March first in
  # the year so that a leap day comes last.
  set(y ${CMAKE_MATCH_3})
  if(month LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR days "365 * ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400
                  + (153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1 - 719468")
  math(EXPR offset "${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60")
  math(EXPR AGEPOLL_EPOCH "${days} * 86400 + ${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60
                           + ${CMAKE_MATCH_6} ${CMAKE_MATCH_7} -1 * ${offset}")
  set(ENV{SOURCE_DATE_EPOCH} ${AGEPOLL_EPOCH})
endif()

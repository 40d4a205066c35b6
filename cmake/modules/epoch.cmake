# The one time that the build stamps into everything it makes (the packages' members, the
# Windows program's header, the manual page's date), so that every build of one commit gives
# the same bytes: SOURCE_DATE_EPOCH when it is given, else the date of the changelog's latest
# entry, as Debian's own tools take it. Sets AGEPOLL_EPOCH, and SOURCE_DATE_EPOCH for the rest
# of the configuration.

# The seconds since 1970 of a changelog entry's trailer,
# " -- name <address>  Tue, 22 Dec 2026 12:00:00 +0000", into `var`.
function(changelog_epoch trailer var)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(date "([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9])")
  set(time "([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])")
  if(NOT trailer MATCHES "^ -- .*>  [A-Z][a-z][a-z], ${date} ${time}$")
    message(FATAL_ERROR "changelog: no date in the latest entry's trailer: ${trailer}")
  endif()
  set(day ${CMAKE_MATCH_1})
  list(FIND months ${CMAKE_MATCH_2} month)
  if(month LESS 0)
    message(FATAL_ERROR "changelog: no month ${CMAKE_MATCH_2} in: ${trailer}")
  endif()
  math(EXPR month "${month} + 1")
  # Days since 1970-01-01 in the Gregorian calendar, its years counted from March so that a
  # leap day comes last.
  set(y ${CMAKE_MATCH_3})
  if(month LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR days "365 * ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400
                  + (153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1 - 719468")
  math(EXPR offset "${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60")
  math(EXPR seconds "${days} * 86400 + ${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60
                     + ${CMAKE_MATCH_6} ${CMAKE_MATCH_7} -1 * ${offset}")
  set(${var} ${seconds} PARENT_SCOPE)
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(AGEPOLL_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../../changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
  changelog_epoch("${trailer}" AGEPOLL_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} ${AGEPOLL_EPOCH})
endif()

# The build's time from a changelog trailer, against what `date -d` gives for the same dates:
# leap days, the turn of a century, and time zones on either side.
#   cmake -P epoch_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/modules/epoch.cmake)
set(cases
    "Tue, 22 Dec 2026 12:00:00 +0000" 1797940800
    "Thu, 1 Jan 1970 00:00:00 +0000" 0
    "Fri, 31 Dec 1999 23:59:59 +0000" 946684799
    "Tue, 29 Feb 2000 12:00:00 +0000" 951825600
    "Sun, 29 Feb 2032 23:59:59 +0130" 1961706599
    "Mon, 01 Mar 2100 01:02:03 -0800" 4107574923
    "Wed, 08 Sep 2027 08:09:09 +0000" 1820390949)
set(failed 0)
while(cases)
  list(POP_FRONT cases date want)
  changelog_epoch(" -- The agepoll authors <agepoll@example.org>  ${date}" got)
  if(NOT got EQUAL want)
    message(SEND_ERROR "${date}: ${got}, not ${want}")
    set(failed 1)
  endif()
endwhile()
if(NOT failed)
  message(STATUS "every date as date -d gives it")
endif()

# Installing and packaging, with the version from the changelog (version.cmake). One package
# kind a build: a Debian package on Linux, a portable archive of the static program
# (AGEPOLL_STATIC), and a zip of the cross-built Windows program; the package preset of each
# build makes it.
if(WIN32)
  set(CPACK_GENERATOR ZIP)
elseif(AGEPOLL_STATIC)
  set(CPACK_GENERATOR TGZ)
else()
  set(CPACK_GENERATOR DEB)
endif()

if(WIN32)
  install(TARGETS agepoll RUNTIME DESTINATION .) # agepoll.exe at the top of the zip
else()
  install(TARGETS agepoll RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(CMAKE_OBJCOPY AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    # Stripped as Debian strips: without the compilers' names and versions either.
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/agepoll\")
    endif()")
  endif()

  # The manual page, its header stamped with the version and the date, compressed as man reads it.
  string(TIMESTAMP AGEPOLL_DATE "%Y-%m-%d" UTC) # SOURCE_DATE_EPOCH's
  configure_file(man/agepoll.1.in man/agepoll.1 @ONLY)
  add_custom_command(OUTPUT man/agepoll.1.gz COMMAND gzip -9nkf agepoll.1 # -n: no time stamp
                     DEPENDS ${PROJECT_BINARY_DIR}/man/agepoll.1
                     WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/man)
  add_custom_target(manpage ALL DEPENDS man/agepoll.1.gz)
  install(FILES ${PROJECT_BINARY_DIR}/man/agepoll.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(CPACK_GENERATOR STREQUAL "DEB")
  # Debian's own files in place of README and LICENSE: the license as a machine-readable
  # copyright file, and the changelog, whose latest entry is this version.
  file(READ LICENSE license)
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${license}")
  set(holders "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" terms "${license}")
  string(REGEX REPLACE "\n$" "" terms "${terms}")
  string(REGEX REPLACE "\n\n" "\n.\n" terms "${terms}")
  string(REGEX REPLACE "\n" "\n " terms "${terms}")
  file(WRITE ${PROJECT_BINARY_DIR}/copyright
       "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
       "Upstream-Name: ${PROJECT_NAME}\n\nFiles: *\nCopyright: ${holders}\n"
       "License: Expat\n ${terms}\n")

  configure_file(changelog changelog COPYONLY)
  add_custom_command(OUTPUT changelog.gz COMMAND gzip -9nkf changelog DEPENDS
                     ${PROJECT_BINARY_DIR}/changelog WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  add_custom_target(debian_changelog ALL DEPENDS changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  # The README's links reach these two, beside it as in the source.
  install(FILES README.md DESTINATION .)
  install(FILES docs/release.md docs/classroom.md DESTINATION docs)
  if(WIN32)
    install(FILES LICENSE DESTINATION . RENAME LICENSE.txt) # opens with a double click
  else()
    install(FILES LICENSE DESTINATION .)
  endif()
endif()

set(AGEPOLL_MAINTAINER "The agepoll authors <agepoll@example.org>"
    CACHE STRING "The Debian package's maintainer, a name and an address")

set(CPACK_PACKAGE_VENDOR "The agepoll authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "agepoll asks twenty yes-or-no questions about five persons, each whether
one is older, or younger, than another, and keeps for every person two
independent degrees, old and young. Its table sets them beside the
two-dimensional value they form and its projection onto one scale of
oldness. Contradictory answers are no error: a person judged both old and
young is projected towards the middle of the scale.")
set(CPACK_STRIP_FILES ON)
if(NOT WIN32)
  set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${AGEPOLL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(CMAKE_CROSSCOMPILING AND CPACK_GENERATOR STREQUAL "DEB")
  # The target's architecture, which CPack would otherwise take from the build machine.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE triplet
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND dpkg-architecture -t ${triplet} -qDEB_HOST_ARCH
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()

# The one time and the zone that CPack packs with.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-project.cmake.in cpack-project.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-project.cmake)
# Folders as Debian's tools make them, under a umask of 002 as of 022.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)

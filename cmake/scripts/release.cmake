# The whole release, from the root of a clean clone: each file's workflow, then dist/ with the
# files and their checksums, SHA256SUMS, as sha256sum writes them.
#   cmake -P cmake/scripts/release.cmake
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
include(${root}/cmake/modules/version.cmake)
set(version ${AGEPOLL_VERSION})

# Each file of the release: the preset that makes it, and its name in that preset's folder.
set(release
    native "agepoll_${version}_*.deb"
    static "agepoll-${version}-Linux-*.tar.gz"
    windows "agepoll-${version}-win64.zip"
    arm64 "agepoll_${version}_arm64.deb"
    arm64-static "agepoll-${version}-Linux-aarch64.tar.gz"
    armhf "agepoll_${version}_armhf.deb"
    armhf-static "agepoll-${version}-Linux-armv7l.tar.gz"
    web "agepoll.html")

set(made ${release})
while(made)
  list(POP_FRONT made preset pattern)
  if(pattern MATCHES "\\.deb$")
    # CPack gives the Debian package's own members the umask's modes: Debian's 022, as
    # dpkg-buildpackage does, whatever the caller's.
    set(workflow sh -c "umask 022 && exec ${CMAKE_COMMAND} --workflow --preset ${preset}")
  else()
    set(workflow ${CMAKE_COMMAND} --workflow --preset ${preset})
  endif()
  message(STATUS "release: ${preset}")
  execute_process(COMMAND ${workflow} WORKING_DIRECTORY ${root} COMMAND_ERROR_IS_FATAL ANY)
endwhile()

set(dist ${root}/dist)
file(REMOVE_RECURSE ${dist})
file(MAKE_DIRECTORY ${dist})
set(names "")
while(release)
  list(POP_FRONT release preset pattern)
  file(GLOB found ${root}/build-${preset}/${pattern})
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "build-${preset}: want one ${pattern}, found ${count}")
  endif()
  get_filename_component(name ${found} NAME)
  if(preset STREQUAL "web")
    set(name agepoll-${version}.html) # named with its version, like every other file
  endif()
  file(COPY_FILE ${found} ${dist}/${name})
  list(APPEND names ${name})
endwhile()

list(SORT names)
set(sums "")
foreach(name ${names})
  file(SHA256 ${dist}/${name} hash)
  string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE ${dist}/SHA256SUMS "${sums}")
message(STATUS "dist/: ${names}; SHA256SUMS")

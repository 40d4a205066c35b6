# Gathers the release into dist/ from the build folders the presets make, and writes
# dist/SHA256SUMS as sha256sum writes it. From the root of the project, after the builds:
#   cmake -P cmake/dist.cmake
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(READ ${root}/CMakeLists.txt top)
if(NOT top MATCHES "project\\(agepoll VERSION ([0-9.]+)")
  message(FATAL_ERROR "CMakeLists.txt: no version in project()")
endif()
set(version ${CMAKE_MATCH_1})

# Each file of the release: the build folder it comes from and the name it has there.
set(release
    native "agepoll_${version}_*.deb"
    arm64 "agepoll_${version}_arm64.deb"
    armhf "agepoll_${version}_armhf.deb"
    static "agepoll-${version}-Linux-*.tar.gz"
    arm64-static "agepoll-${version}-Linux-aarch64.tar.gz"
    armhf-static "agepoll-${version}-Linux-armv7l.tar.gz"
    windows "agepoll-${version}-win64.zip"
    web "agepoll.html")

set(dist ${root}/dist)
file(REMOVE_RECURSE ${dist})
file(MAKE_DIRECTORY ${dist})
set(names "")
while(release)
  list(POP_FRONT release preset pattern)
  file(GLOB found ${root}/build-${preset}/${pattern})
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "build-${preset}: want one ${pattern}, found ${count}: run its preset "
                        "first (cmake --workflow --preset ${preset})")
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

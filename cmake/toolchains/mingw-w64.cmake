# Cross-builds agepoll.exe for 64-bit Windows on Debian, with MinGW-w64's posix-thread compilers
# (packages g++-mingw-w64-x86-64-posix; wine to run the tests):
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64.cmake
# The program links its runtime in (see CMakeLists.txt), so the .exe runs alone.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
set(suffix -posix)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)

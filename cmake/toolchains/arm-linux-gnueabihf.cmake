# Cross-builds agepoll for 32-bit ARM Linux (Debian's armhf: ARMv7 with hardware floating
# point), with Debian's cross compilers (package g++-arm-linux-gnueabihf; qemu-user-static to
# run the tests):
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(triplet arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)

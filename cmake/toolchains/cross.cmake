# What the cross-builds share: Debian's cross compilers for the triplet `triplet` (with the
# name suffix `suffix`, if any), and the target's libraries and headers only from its own
# folder. Included by the toolchain files beside this one, which name the system, the
# triplet and the processor (for Linux, as `uname -m` gives it there).
set(CMAKE_C_COMPILER ${triplet}-gcc${suffix})
set(CMAKE_CXX_COMPILER ${triplet}-g++${suffix})

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

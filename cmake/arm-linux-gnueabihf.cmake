# Cross-builds the programs for Linux on 32-bit ARM with hardware floating point (Debian's
# armhf) with Debian's g++-arm-linux-gnueabihf, and names the packages for that architecture.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(triplet arm-linux-gnueabihf)
set(architecture armhf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

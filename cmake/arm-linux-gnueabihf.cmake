# Cross-builds the programs for Linux on 32-bit ARM with hardware floating point (Debian's
# armhf) with Debian's g++-arm-linux-gnueabihf, and names the packages for that architecture.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(triplet arm-linux-gnueabihf)
set(architecture armhf)
# The 32-bit C library gives 64-bit file offsets only when asked, so that numstats can open and
# read files of any size there too (Debian asks this of every 32-bit program).
set(CMAKE_CXX_FLAGS_INIT "-D_FILE_OFFSET_BITS=64")
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

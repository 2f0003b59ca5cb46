# Cross-builds the programs for Linux on 64-bit ARM (Debian's arm64) with Debian's
# g++-aarch64-linux-gnu, and names the packages for that architecture.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triplet aarch64-linux-gnu)
set(architecture arm64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

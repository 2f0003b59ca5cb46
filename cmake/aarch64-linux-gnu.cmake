# Cross-builds the programs for Linux on 64-bit ARM (Debian's arm64) with Debian's
# g++-aarch64-linux-gnu, and names the packages for that architecture.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The .deb's Architecture field and name, and the .tar.gz's name. dpkg-shlibdeps finds the
# C library the programs need among the cross compiler's, whose package says which libc6 it is.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
set(CPACK_SYSTEM_NAME Linux-arm64)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS /usr/aarch64-linux-gnu/lib)

# Cross-builds the programs for Linux on 32-bit ARM with hardware floating point (Debian's
# armhf) with Debian's g++-arm-linux-gnueabihf, and names the packages for that architecture.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

set(CMAKE_FIND_ROOT_PATH /usr/arm-linux-gnueabihf)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The .deb's Architecture field and name, and the .tar.gz's name. dpkg-shlibdeps finds the
# C library the programs need among the cross compiler's, whose package says which libc6 it is.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armhf)
set(CPACK_SYSTEM_NAME Linux-armhf)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS /usr/arm-linux-gnueabihf/lib)

# Shared by the toolchain files that cross-build for another Debian architecture: set
# CMAKE_SYSTEM_PROCESSOR, `triplet` (the GNU triplet of Debian's cross compiler) and
# `architecture` (Debian's name for it), then include this file. It uses that compiler, finds
# libraries and headers in its folder, and names the packages for the architecture.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${triplet}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The .deb's Architecture field and name, and the .tar.gz's name. dpkg-shlibdeps finds the
# C library the programs need among the cross compiler's, whose package says which libc6 it is.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${architecture})
set(CPACK_SYSTEM_NAME Linux-${architecture})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS /usr/${triplet}/lib)

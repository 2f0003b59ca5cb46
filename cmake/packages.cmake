# Packages of what `cmake --install` installs: a .tar.gz and a .deb (`cpack --preset tgz`,
# `cpack --preset deb`, or all at once with `cmake --workflow --preset package`), and for
# Windows a .zip (`cmake --workflow --preset windows`).
set(CPACK_PACKAGE_CONTACT "consoleprograms maintainers <maintainers@consoleprograms.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
Five small console programs in plain ASCII, each its own executable; four hold
a dialogue with one user on standard input and standard output:
  dailysales  keeps up to 100 daily sales figures behind a numbered menu;
  arraymenu   keeps up to 100 integers behind a numbered menu;
  payroll     computes allowance, tax and net income for each employee;
  numstats    writes the sum, average, maximum and minimum of input.txt;
  hollowtri   draws a hollow inverted triangle of asterisks.
Each checks every answer and asks again, or ends with status 1, on input it
cannot take; every program stops at once when its output cannot be written.]])
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the dependencies are read off the built programs
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# packaging/prepare.cmake finishes each package's files; packaging/cpack.cmake takes the time
# of the last commit for every date in the packages, and packaging/finish.cmake sorts the
# members of the .tar.gz and the .zip, so that the same sources make the same packages
# wherever and whenever they are built.
find_package(Git QUIET)
set(CPACK_CONSOLEPROGRAMS_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_CONSOLEPROGRAMS_GIT "${GIT_EXECUTABLE}")
set(CPACK_CONSOLEPROGRAMS_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_CONSOLEPROGRAMS_AR "${CMAKE_AR}")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/prepare.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/finish.cmake)
include(CPack)

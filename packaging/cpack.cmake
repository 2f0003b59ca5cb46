# Read by CPack before it makes each package. CPack gives every file in a package, and the .deb
# its members, the time SOURCE_DATE_EPOCH names and leaves the time out of gzip's headers; when
# that is not set, the time of the last commit is taken, so that two builds of one commit make
# the same packages wherever and whenever they run.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_CONSOLEPROGRAMS_GIT)
    execute_process(COMMAND "${CPACK_CONSOLEPROGRAMS_GIT}" log -1 --format=%ct
        WORKING_DIRECTORY "${CPACK_CONSOLEPROGRAMS_SOURCE_DIR}"
        RESULT_VARIABLE status OUTPUT_VARIABLE epoch ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
    endif()
endif()

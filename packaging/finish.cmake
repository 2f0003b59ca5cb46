# Run by CPack after it makes the packages. CPack adds the files of a .tar.gz or a .zip in the
# order the file system lists them, which differs from one file system to another, so each is
# made again here with its members sorted by name, owned by root and dated SOURCE_DATE_EPOCH:
# the same files then always make the same archive. (The .deb's members are sorted already.)
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.(tar\\.gz|zip)$")
        continue()
    endif()
    set(unpacked "${package}.unpacked")
    file(REMOVE_RECURSE "${unpacked}")
    file(MAKE_DIRECTORY "${unpacked}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${package}"
        WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
    if(package MATCHES "\\.tar\\.gz$")
        # GNU tar sorts; another tar leaves the archive as CPack made it.
        execute_process(COMMAND tar --version OUTPUT_VARIABLE version ERROR_QUIET)
        if(version MATCHES "GNU tar")
            file(GLOB top RELATIVE "${unpacked}" "${unpacked}/*")
            execute_process(
                COMMAND tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
                    "--mtime=@$ENV{SOURCE_DATE_EPOCH}" -cf - ${top}
                COMMAND gzip -9n
                WORKING_DIRECTORY "${unpacked}" OUTPUT_FILE "${package}"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()
    else()
        # The zip holds files alone, no folders, as CPack makes it. A zip records local times,
        # so its members are dated in UTC, whatever the builder's time zone.
        file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${unpacked}" "${unpacked}/*")
        list(SORT files)
        file(REMOVE "${package}")
        string(TIMESTAMP date "%Y-%m-%d %H:%M:%S" UTC) # SOURCE_DATE_EPOCH
        execute_process(
            COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC0
                "${CMAKE_COMMAND}" -E tar cf "${package}" --format=zip "--mtime=${date}" ${files}
            WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(REMOVE_RECURSE "${unpacked}")
endforeach()

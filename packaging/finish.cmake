# Run by CPack after it makes the packages, so that the same files always make the same
# package, whoever builds it and however their system is set:
# - CPack adds the files of a .tar.gz or a .zip in the order the file system lists them, which
#   differs from one file system to another, so each is made again here with its members sorted
#   by name, owned by root and dated SOURCE_DATE_EPOCH.
# - The modes of what CPack writes follow the builder's umask, so every file and folder is made
#   readable by all and writable by its owner alone (programs and folders executable by all),
#   in those archives and in the three members of the .deb.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(executable ${readable} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.(tar\\.gz|zip|deb)$")
        continue()
    endif()
    set(unpacked "${package}.unpacked")
    file(REMOVE_RECURSE "${unpacked}")
    file(MAKE_DIRECTORY "${unpacked}")

    if(package MATCHES "\\.deb$")
        # A .deb is an ar archive: it is made again in the same order, by ar in its deterministic
        # mode (owner root, time 0), where binutils' ar is at hand.
        if(NOT CPACK_CONSOLEPROGRAMS_AR)
            continue()
        endif()
        set(members debian-binary control.tar.gz data.tar.gz)
        execute_process(COMMAND "${CPACK_CONSOLEPROGRAMS_AR}" x "${package}" ${members}
            WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
        foreach(member IN LISTS members)
            file(CHMOD "${unpacked}/${member}" PERMISSIONS ${readable})
        endforeach()
        file(REMOVE "${package}")
        execute_process(COMMAND "${CPACK_CONSOLEPROGRAMS_AR}" rcD "${package}" ${members}
            WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE_RECURSE "${unpacked}")
        continue()
    endif()

    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${package}"
        WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${unpacked}/*")
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY "${entry}" OR entry MATCHES "(/bin/[^/]+|\\.exe)$")
            file(CHMOD "${entry}" PERMISSIONS ${executable})
        else()
            file(CHMOD "${entry}" PERMISSIONS ${readable})
        endif()
    endforeach()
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
        # The zip holds files alone, no folders, as CPack makes it. Info-ZIP's zip, told to
        # leave out the extra fields (which hold each file's change time, the time it was taken
        # out here), records the modification time alone, in local time: it is given UTC, and
        # the files are dated SOURCE_DATE_EPOCH.
        file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${unpacked}" "${unpacked}/*")
        list(SORT files)
        file(REMOVE "${package}")
        find_program(ZIP zip)
        if(ZIP)
            execute_process(COMMAND touch -d "@$ENV{SOURCE_DATE_EPOCH}" ${files}
                WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
            execute_process(
                COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC0 "${ZIP}" -q -X -D -9 "${package}" ${files}
                WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
        else()
            message(WARNING "zip was not found: the zip records when its files were made, "
                            "so two builds of it differ")
            execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${package}" --format=zip ${files}
                WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endif()
    file(REMOVE_RECURSE "${unpacked}")
endforeach()

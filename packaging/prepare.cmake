# Run by CPack on the staged files before it makes each package.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(read_only OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(listable OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)

# What CPack stages follows the builder's umask (under umask 077 every folder is drwx------),
# and the .deb keeps the staged modes: every folder and program is made readable and
# executable by all, every other file readable by all, each writable by its owner alone.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${staged}/*")
foreach(entry IN ITEMS "${staged}" LISTS entries)
    if(IS_DIRECTORY "${entry}" OR entry MATCHES "(/bin/[^/]+|\\.exe)$")
        file(CHMOD "${entry}" PERMISSIONS ${listable})
    else()
        file(CHMOD "${entry}" PERMISSIONS ${read_only})
    endif()
endforeach()

# The compilers' notes (.comment: which compiler built each part) serve no one who runs the
# programs, and Debian's checks ask that a package leave them out.
if(CPACK_GENERATOR MATCHES "^(DEB|TGZ)$" AND CPACK_CONSOLEPROGRAMS_OBJCOPY)
    file(GLOB_RECURSE files LIST_DIRECTORIES false "${staged}/*")
    list(FILTER files INCLUDE REGEX "/bin/[^/]+$")
    foreach(program IN LISTS files)
        execute_process(COMMAND "${CPACK_CONSOLEPROGRAMS_OBJCOPY}" --remove-section=.comment
            "${program}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()

if(CPACK_GENERATOR STREQUAL "DEB")
    # Debian keeps manual pages compressed, with no name or time stamp inside, so that the same
    # pages always make the same package.
    file(GLOB_RECURSE pages "${staged}/*.1")
    foreach(page IN LISTS pages)
        execute_process(COMMAND gzip -9n "${page}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()

    # Debian's documentation folder holds the licence as `copyright`, in Debian's
    # machine-readable form (the MIT licence is "Expat" there), and, for a package made by
    # the project itself, the changelog as changelog.gz. Both are made from the files installed
    # with the programs, so there is one text of each.
    file(GLOB_RECURSE licence "${staged}/LICENSE")
    get_filename_component(doc "${licence}" DIRECTORY)
    file(STRINGS "${doc}/LICENSE" lines)
    set(copyright "")
    set(text "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^Copyright \\(c\\) (.*)$")
            set(copyright "${CMAKE_MATCH_1}")
        elseif(NOT copyright STREQUAL "" AND NOT "${line}${text}" STREQUAL "")
            if(NOT line STREQUAL "")
                string(APPEND text " ${line}\n")
            else()
                string(APPEND text " .\n")
            endif()
        endif()
    endforeach()
    file(WRITE "${doc}/copyright"
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        "Upstream-Name: ${CPACK_PACKAGE_NAME}\n\n"
        "Files: *\nCopyright: ${copyright}\nLicense: Expat\n${text}")
    file(CHMOD "${doc}/copyright" PERMISSIONS ${read_only})
    file(REMOVE "${doc}/LICENSE")
    file(RENAME "${doc}/CHANGELOG" "${doc}/changelog")
    execute_process(COMMAND gzip -9n "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)

    # lintian's overrides, each with its reason, where lintian looks for them.
    set(overrides "${doc}/../../lintian/overrides")
    file(MAKE_DIRECTORY "${overrides}")
    file(CHMOD "${overrides}" "${overrides}/.." PERMISSIONS ${listable})
    file(COPY_FILE "${CPACK_CONSOLEPROGRAMS_SOURCE_DIR}/packaging/lintian-overrides"
        "${overrides}/${CPACK_PACKAGE_NAME}")
    file(CHMOD "${overrides}/${CPACK_PACKAGE_NAME}" PERMISSIONS ${read_only})
elseif(CPACK_GENERATOR STREQUAL "ZIP")
    # Windows has no man to read the manual pages, so the zip leaves them out and carries
    # README.txt instead, to which the section VIETNAMESE TEXTS of each page that has one is
    # added here, as man shows it in 80 columns, so that the English of every Vietnamese text
    # goes with the programs. The .tar.gz holds the pages as `cmake --install` installs them.
    find_program(GROFF groff)
    if(NOT GROFF)
        message(FATAL_ERROR "groff was not found; the Windows zip's README.txt takes the English "
                            "of the Vietnamese texts from the manual pages. Install groff "
                            "(Debian's groff-base).")
    endif()
    file(GLOB pages "${staged}/share/man/man1/*.1")
    list(SORT pages)
    set(english "")
    foreach(page IN LISTS pages)
        execute_process(COMMAND "${GROFF}" -man -Tascii -P-cbou -rLL=78n "${page}"
            OUTPUT_VARIABLE shown COMMAND_ERROR_IS_FATAL ANY)
        if(shown MATCHES "\nVIETNAMESE TEXTS\n(([ \t][^\n]*)?\n)+")
            get_filename_component(program "${page}" NAME_WE)
            string(REGEX REPLACE "^\nVIETNAMESE TEXTS\n" "" section "${CMAKE_MATCH_0}")
            string(REGEX REPLACE "\n+$" "\n" section "${section}")
            string(REGEX REPLACE "." "-" rule "${program}")
            string(APPEND english "\n${program}\n${rule}\n${section}")
        endif()
    endforeach()
    string(REPLACE "\n" "\r\n" english "${english}")
    file(APPEND "${staged}/README.txt" "${english}")
    file(REMOVE_RECURSE "${staged}/share")
endif()

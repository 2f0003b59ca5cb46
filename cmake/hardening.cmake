# Optimised builds (Release, RelWithDebInfo, MinSizeRel) get what a distribution's build gives
# its programs, each option only where this toolchain takes it: other compilers, linkers and
# systems (MinGW, WebAssembly, Apple's linker) refuse some of them, and a build must not fail
# for want of one. Debug and sanitizer builds are left as they are, and skip these checks.
# Included by the top CMakeLists.txt once the targets of the programs it names in `programs`
# exist; the checks build with its `project_warnings`.
set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

# A shared C++ runtime costs each run more to load and initialise than these small programs
# spend on their work, so optimised programs carry their own copy, less the parts they never
# call (which also keeps their resident memory near that of plain C programs). A distribution
# that ships the runtime as a shared library of its own can turn this off.
option(STATIC_CXX_RUNTIME "Link the C++ runtime statically into optimised programs" ON)

get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if(multi_config OR build_type MATCHES "^(RELEASE|RELWITHDEBINFO|MINSIZEREL)$")
    include(CheckCXXSourceCompiles)
    include(CheckPIESupported)

    # builds_cleanly(VAR COMPILE_OPTIONS LINK_OPTIONS): VAR is true when a small program that
    # calls fortified C functions compiles and links as the programs will, optimised, with this
    # project's warnings as errors and these options, without a single warning, so that a
    # compiler or linker that only warns about an option it ignores does not pass, nor one that
    # warns where the build would fail.
    function(builds_cleanly var compile link)
        set(probe [[
#include <cstdio>
#include <cstring>
int main(int argc, char **argv) {
    char text[16];
    std::memcpy(text, argv[0], std::strlen(argv[0]) % sizeof text);
    return std::snprintf(text, sizeof text, "%d", argc);
}
]])
        string(JOIN " " CMAKE_REQUIRED_FLAGS -O2 ${project_warnings})
        set(CMAKE_REQUIRED_DEFINITIONS ${compile})
        set(CMAKE_REQUIRED_LINK_OPTIONS ${link})
        check_cxx_source_compiles("${probe}" ${var} FAIL_REGEX "[Ww]arning" "ignored" "unused"
            "[Uu]nrecogni[sz]ed" "[Uu]nknown" "not supported")
    endfunction()

    # accept(COMPILE|LINK|BOTH CHOICE...): adds to compile_options, link_options or both the
    # options of the first CHOICE (options separated by blanks) that builds cleanly with the
    # options accepted so far; adds nothing when no CHOICE does.
    set(compile_options "")
    set(link_options "")
    function(accept kind)
        foreach(choice IN LISTS ARGN)
            separate_arguments(options UNIX_COMMAND "${choice}")
            set(compile ${compile_options})
            set(link ${link_options})
            if(kind MATCHES "^(COMPILE|BOTH)$")
                list(APPEND compile ${options})
            endif()
            if(kind MATCHES "^(LINK|BOTH)$")
                list(APPEND link ${options})
            endif()
            string(MAKE_C_IDENTIFIER "accepts ${choice}" name)
            builds_cleanly(${name} "${compile}" "${link}")
            if(${name})
                set(compile_options ${compile} PARENT_SCOPE)
                set(link_options ${link} PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endfunction()

    # WebAssembly (WASI) takes none of the options below but the build paths: its C library has
    # no stack guard and no fortified calls, return addresses live outside the module's memory
    # and a call lands only on a function of its type, a module has no guard page, relocations
    # or load address, and it is always linked statically, leaving out what it never calls.
    if(NOT CMAKE_SYSTEM_NAME STREQUAL "WASI")
        # Overflows of a buffer on the stack end the program (the compiler driver links what
        # that needs, a library of its own on MinGW), and so do those the C library can see in
        # its string and stdio calls (_FORTIFY_SOURCE=3 where the compiler can measure objects
        # at run time; a toolchain may predefine another level); the stack does not grow past
        # its guard page unnoticed; indirect jumps and returns land only where they may (Intel
        # CET on x86, pointer authentication and BTI on AArch64).
        accept(BOTH "-fstack-protector-strong")
        accept(COMPILE "-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3"
            "-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2")
        # Windows probes every page of a large stack frame already (MinGW's gcc 12 even fails
        # with an internal error when asked to protect some frames of its unwinding tables).
        if(NOT WIN32)
            accept(COMPILE "-fstack-clash-protection")
        endif()
        accept(COMPILE "-fcf-protection" "-mbranch-protection=standard")
    endif()
    # The paths of this build do not land in the programs (debugging information, file names),
    # so that two builds in different folders make the same programs.
    set(folders "${PROJECT_SOURCE_DIR}")
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" binary_dir_inside)
    if(NOT binary_dir_inside)
        list(APPEND folders "${PROJECT_BINARY_DIR}")
    endif()
    foreach(folder IN LISTS folders)
        accept(COMPILE "'-ffile-prefix-map=${folder}=.'"
            "'-fdebug-prefix-map=${folder}=.' '-fmacro-prefix-map=${folder}=.'")
    endforeach()
    set(pie OFF)
    if(NOT CMAKE_SYSTEM_NAME STREQUAL "WASI")
        # Relocations are read-only once the program has started, all of them resolved at
        # start.
        accept(LINK "-Wl,-z,relro")
        accept(LINK "-Wl,-z,now")

        # See STATIC_CXX_RUNTIME above.
        if(STATIC_CXX_RUNTIME)
            accept(LINK "-static-libstdc++")
            accept(LINK "-static-libgcc")
            accept(LINK "-Wl,--gc-sections")
        endif()

        # Position-independent programs, so that the system can load them at a random address,
        # where CMake knows how to make them and they build cleanly.
        check_pie_supported(OUTPUT_VARIABLE pie_output LANGUAGES CXX)
        if(CMAKE_CXX_LINK_PIE_SUPPORTED)
            builds_cleanly(accepts_pie "${compile_options};${CMAKE_CXX_COMPILE_OPTIONS_PIE}"
                "${link_options};${CMAKE_CXX_LINK_OPTIONS_PIE}")
            set(pie ${accepts_pie})
        endif()
    endif()

    list(JOIN compile_options " " compile_text)
    list(JOIN link_options " " link_text)
    message(STATUS "Optimised programs are compiled with: ${compile_text}")
    if(link_options)
        message(STATUS "Optimised programs are linked with: ${link_text}")
    endif()
    if(pie)
        message(STATUS "Optimised programs are position-independent executables")
    endif()
    foreach(program IN LISTS programs)
        target_compile_options(${program} PRIVATE "$<${optimised}:${compile_options}>")
        target_link_options(${program} PRIVATE "$<${optimised}:${link_options}>")
        if(pie)
            set_property(TARGET ${program} PROPERTY POSITION_INDEPENDENT_CODE ON)
        endif()
    endforeach()
endif()

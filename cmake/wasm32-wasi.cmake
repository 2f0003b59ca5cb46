# Builds the programs as WebAssembly modules for WASI (preview 1) with Debian's clang 14 and its
# wasm32 C and C++ libraries (wasi-libc, libc++-14-dev-wasm32, libc++abi-14-dev-wasm32,
# libclang-rt-14-dev-wasm32, lld-14). The programs come out as PROGRAM.wasm, to be run by a WASI
# host such as tests/wasi-run.mjs or the page in web/.
set(CMAKE_SYSTEM_NAME WASI) # described by Platform/WASI.cmake beside this file
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# Debian keeps the wasm32 headers and libraries under /usr/include/wasm32-wasi and
# /usr/lib/wasm32-wasi, which clang finds from this root.
set(CMAKE_SYSROOT /usr)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
# The wasm32 C++ library is built without exceptions, and the programs throw none.
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)
# Debian's wasm32 libraries carry debugging sections, four fifths of each module; a page
# downloads the programs, so they are left out.
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,--strip-debug)

# What the build takes from each of those packages: when one is missing, the configure names the
# packages to install, rather than failing later at a test compilation.
set(wasi_missing "")
foreach(
    need IN
    ITEMS "clang++-14|clang-14"
          "wasm-ld-14|lld-14"
          "/usr/include/wasm32-wasi/stdio.h|wasi-libc"
          "/usr/lib/wasm32-wasi/libc.a|wasi-libc"
          "/usr/lib/wasm32-wasi/libc++.a|libc++-14-dev-wasm32"
          "/usr/lib/wasm32-wasi/libc++abi.a|libc++abi-14-dev-wasm32"
          "/usr/lib/llvm-14/lib/clang/*/lib/wasi/libclang_rt.builtins-wasm32.a|libclang-rt-14-dev-wasm32")
    string(REPLACE "|" ";" need "${need}")
    list(GET need 0 file)
    list(GET need 1 package)
    unset(wasi_found)
    if(file MATCHES "^/")
        file(GLOB wasi_found "${file}")
    else()
        find_program(wasi_found NAMES ${file} NO_CACHE)
    endif()
    if(NOT wasi_found)
        list(APPEND wasi_missing ${package})
    endif()
endforeach()
if(wasi_missing)
    list(REMOVE_DUPLICATES wasi_missing)
    list(JOIN wasi_missing " " wasi_missing)
    message(FATAL_ERROR "The WebAssembly build needs Debian's ${wasi_missing}: "
                        "apt-get install ${wasi_missing}")
endif()

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

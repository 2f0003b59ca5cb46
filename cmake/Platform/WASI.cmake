# The WASI platform for CMake, which knows none of its own: programs are WebAssembly modules
# named PROGRAM.wasm, linked statically (a module has no shared libraries).
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)

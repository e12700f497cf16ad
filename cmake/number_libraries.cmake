# fast_float reads numbers and {fmt} writes them, both header-only, so every build (Linux, MinGW,
# Emscripten) compiles the same code with its own standard library. The headers are copied into
# the build tree: a cross build must not search the build machine's /usr/include, whose C library
# headers would shadow its own. Where a toolchain (Emscripten's) searches none of the build
# machine's folders, the Debian packages' /usr/include is named outright.
find_path(ZOLVANI_FAST_FLOAT_INCLUDE fast_float/fast_float.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
    DOC "Folder holding fast_float/fast_float.h (Debian libfast-float-dev)")
find_path(ZOLVANI_FMT_INCLUDE fmt/format.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
    DOC "Folder holding fmt/format.h (Debian libfmt-dev)")
if(NOT ZOLVANI_FAST_FLOAT_INCLUDE OR NOT ZOLVANI_FMT_INCLUDE)
    message(FATAL_ERROR "fast_float and {fmt} headers not found: install libfast-float-dev and libfmt-dev")
endif()

set(zolvani_number_headers ${CMAKE_BINARY_DIR}/number_libraries)
file(COPY ${ZOLVANI_FAST_FLOAT_INCLUDE}/fast_float ${ZOLVANI_FMT_INCLUDE}/fmt DESTINATION ${zolvani_number_headers})

add_library(zolvani_number_libraries INTERFACE)
target_include_directories(zolvani_number_libraries SYSTEM INTERFACE ${zolvani_number_headers})
# No number is ever written in a locale's way (the number lint refuses {fmt}'s locale option), so
# {fmt} is built without std::locale: a fixed grouping character, which nothing writes, stands in
# for the locale's. This keeps the C++ library's locale code out of the WebAssembly module, two
# fifths of its code.
target_compile_definitions(zolvani_number_libraries INTERFACE FMT_HEADER_ONLY "FMT_STATIC_THOUSANDS_SEPARATOR=','")

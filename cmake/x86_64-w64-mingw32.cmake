# Builds 64-bit Windows programs with MinGW-w64 (Debian g++-mingw-w64-x86-64-posix). Tests run
# under Wine through cmake/wine-run, in a Wine prefix of their own inside the build folder.
set(ZOLVANI_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_CURRENT_LIST_DIR}/wine-run;${CMAKE_BINARY_DIR}/wine-prefix-ready;${CMAKE_BINARY_DIR}/wine-prefix")

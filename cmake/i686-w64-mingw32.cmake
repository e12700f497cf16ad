# Builds 32-bit Windows programs with MinGW-w64 (Debian g++-mingw-w64-i686-posix). SSE2 arithmetic
# keeps every double operation in double precision; x87 would round differently. These programs
# are built and inspected only: wine64 cannot run them, and 32-bit Wine needs a kernel that runs
# 32-bit programs.
set(ZOLVANI_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# Builds 32-bit x86 programs on an x86-64 Debian machine (g++-multilib). SSE2 arithmetic keeps
# every double operation in double precision, as on x86-64; x87 would round differently.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

# Some kernels refuse to run i686 programs; user-mode emulation runs them anywhere.
find_program(ZOLVANI_QEMU_I386 qemu-i386)
if(ZOLVANI_QEMU_I386)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${ZOLVANI_QEMU_I386};-L;/")
endif()

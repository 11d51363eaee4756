# Toolchain: 32-bit Windows, through MinGW-w64.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
# SSE arithmetic rounds as the 64-bit build does; the x87 unit would not.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

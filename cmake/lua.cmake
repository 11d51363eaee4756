# The targets `lua` and `cli11`. Lua is its C++ build, in which a script error unwinds C++ frames.

add_library(lua INTERFACE)
add_library(cli11 INTERFACE)

if(NOT CMAKE_CROSSCOMPILING)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4-c++)
    target_link_libraries(lua INTERFACE PkgConfig::LUA)
    return()
endif()

# Debian has neither for Windows. Their headers serve as they are, in a folder that keeps the rest of
# /usr/include out of sight, and Lua's import library is made from the symbols of the Linux library.
set(imports ${PROJECT_BINARY_DIR}/imports)
file(GLOB headers /usr/include/lua5.4/* /usr/include/*/lua5.4-deb-multiarch.h /usr/include/CLI)
file(COPY ${headers} DESTINATION ${imports})

file(GLOB library /usr/lib/*/liblua5.4-c++.so)
execute_process(COMMAND nm --dynamic --defined-only ${library} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL " T lua[A-Za-z0-9_]+" functions "${symbols}")
string(REPLACE ";" "" functions "${functions}")
string(REPLACE " T " "\n" functions "${functions}")
file(WRITE ${imports}/lua54.def "LIBRARY lua54.dll\nEXPORTS${functions}\n")
execute_process(COMMAND i686-w64-mingw32-dlltool --input-def lua54.def --output-lib liblua54.a
    WORKING_DIRECTORY ${imports} COMMAND_ERROR_IS_FATAL ANY)

target_include_directories(lua SYSTEM INTERFACE ${imports})
target_link_libraries(lua INTERFACE ${imports}/liblua54.a)
target_include_directories(cli11 SYSTEM INTERFACE ${imports})

# The targets `lua` and `cli11`. Lua is its C++ build, in which a script error unwinds C++ frames.

add_library(lua INTERFACE)
add_library(cli11 INTERFACE)

if(NOT CMAKE_CROSSCOMPILING)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4-c++)
    target_link_libraries(lua INTERFACE PkgConfig::LUA)
    return()
endif()

# For Windows, lua54.dll is built from Debian's own Lua source with its patches applied, as Debian builds its C++
# library: the files of its makefile's library, compiled as C++ with C names, exporting what Debian's does.
set(MORVEX2_LUA_SOURCE "" CACHE PATH "Debian's Lua source, unpacked with its patches applied")
set(lua_source ${MORVEX2_LUA_SOURCE}/src)
if(NOT EXISTS ${lua_source}/lua.h OR NOT EXISTS ${MORVEX2_LUA_SOURCE}/debian/version-script)
    message(FATAL_ERROR "MORVEX2_LUA_SOURCE names no unpacked Debian Lua source: '${MORVEX2_LUA_SOURCE}'")
endif()

file(STRINGS ${lua_source}/Makefile objects REGEX "^(CORE|LIB)_O=")
string(REGEX REPLACE "(CORE|LIB)_O=" "" objects "${objects}")
string(REGEX MATCHALL "[a-z0-9_]+\\.o" objects "${objects}")
list(TRANSFORM objects REPLACE "\\.o$" ".c")
list(TRANSFORM objects PREPEND ${lua_source}/ OUTPUT_VARIABLE sources)

set(imports ${PROJECT_BINARY_DIR}/imports)
file(STRINGS ${MORVEX2_LUA_SOURCE}/debian/version-script names REGEX "^[ \t]*lua[A-Za-z0-9_]+;")
list(TRANSFORM names STRIP)
list(REMOVE_ITEM names "")
list(JOIN names "\n" names)
file(WRITE ${imports}/lua54.def "LIBRARY lua54.dll\nEXPORTS\n${names}\n")

add_library(lua54 SHARED ${sources} ${imports}/lua54.def)
set_source_files_properties(${sources} PROPERTIES LANGUAGE CXX)
# The compiler's modules are made small, as Debian's makefile does.
set(compiler ${sources})
list(FILTER compiler INCLUDE REGEX "/(llex|lparser|lcode)\\.c$")
set_source_files_properties(${compiler} PROPERTIES COMPILE_OPTIONS -Os)
set_target_properties(lua54 PROPERTIES PREFIX "" CXX_STANDARD 17 CXX_EXTENSIONS ON DISABLE_PRECOMPILE_HEADERS ON)
target_compile_definitions(lua54 PRIVATE LUA_COMPAT_5_3)
target_compile_options(lua54 PRIVATE -O2 -Wno-error)

file(COPY ${lua_source}/lua.h ${lua_source}/luaconf.h ${lua_source}/lualib.h ${lua_source}/lauxlib.h
    ${lua_source}/lua.hpp /usr/include/CLI DESTINATION ${imports})
target_include_directories(lua SYSTEM INTERFACE ${imports})
target_link_libraries(lua INTERFACE lua54)
target_include_directories(cli11 SYSTEM INTERFACE ${imports})

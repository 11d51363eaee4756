# The targets `lua` and `cli11`. Lua is its C++ build, in which a script error unwinds C++ frames.

add_library(lua INTERFACE)
add_library(cli11 INTERFACE)

find_package(PkgConfig REQUIRED)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4-c++)
target_link_libraries(lua INTERFACE PkgConfig::LUA)

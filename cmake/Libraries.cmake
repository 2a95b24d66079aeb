# The system's libraries, each as the target lib::<name>.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# The targets carry include folders and libraries only: a definition or a flag would make the precompiled header,
# which all targets share, unusable.
function(cb_find_library name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(lib::${name} INTERFACE IMPORTED)
    target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(lib::${name} INTERFACE ${${name}_LIBRARIES})
endfunction()

cb_find_library(benchmark benchmark)
cb_find_library(curl libcurl)
cb_find_library(enet libenet)
cb_find_library(fmt fmt)
cb_find_library(fonts freetype2 harfbuzz fontconfig)
cb_find_library(gles glesv2)
cb_find_library(gtest gmock gtest_main)
cb_find_library(rsvg librsvg-2.0)
cb_find_library(sdl sdl2)
cb_find_library(sodium libsodium)
cb_find_library(sound openal sndfile)
cb_find_library(sqlite sqlite3)
cb_find_library(ssl openssl)
cb_find_library(stb stb)
cb_find_library(yaml yaml-cpp)
cb_find_library(zip libzip)

find_library(BOX2D_LIBRARY box2d REQUIRED)
add_library(lib::box2d INTERFACE IMPORTED)
target_link_libraries(lib::box2d INTERFACE ${BOX2D_LIBRARY})

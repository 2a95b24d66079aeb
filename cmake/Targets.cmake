# How a folder becomes a library or a program.

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(cb_precompiled OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_link_libraries(cb_precompiled PRIVATE cb_options)
target_precompile_headers(cb_precompiled PRIVATE ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h)

# The compiler's output differs from run to run, so ccache is told to identify it by its source and flags instead.
file(SHA256 ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h precompiledHash)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/CMakeFiles/cb_precompiled.dir/cmake_pch.hxx.gch.sum
     CONTENT "${precompiledHash}")

function(cb_configure target)
    target_link_libraries(${target} PUBLIC cb_options ${ARGN})
    target_precompile_headers(${target} REUSE_FROM cb_precompiled)
endfunction()

# A library of every source file under a folder except its Main.cpp, linked to the remaining arguments.
function(cb_add_library target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp)
    cb_configure(${target} ${ARGN})
endfunction()

# A program of a folder's Main.cpp, linked to the remaining arguments.
function(cb_add_program target folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/Main.cpp)
    if(main)
        add_executable(${target} ${main})
        cb_configure(${target} ${ARGN})
    endif()
endfunction()

# Language level, warnings, and everything that keeps builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wnon-virtual-dtor -Wsuggest-override
                    -fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The optimiser of g++ 12 raises these inside the standard library's string, vector and optional code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
    # It cannot see that a Ref checks its object's life before each use. The sanitizer build checks the real thing.
    add_compile_options($<$<NOT:$<STREQUAL:$<CONFIG>,Debug>>:-Wno-use-after-free>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache store what is compiled against the precompiled header, and share it between checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives only list their objects, so that relinking a layer copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# What every target of the project is built with. The sanitizers are here rather than global, because the
# thread sanitizer's test program cannot be built with them.
add_library(cb_options INTERFACE)
target_include_directories(cb_options INTERFACE ${CMAKE_SOURCE_DIR}/src)
if(CB_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(cb_options INTERFACE ${sanitizers})
    target_link_options(cb_options INTERFACE ${sanitizers} -rdynamic)
    add_library(cb_sanitizer_support OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerSupport.cpp)
    target_link_libraries(cb_options INTERFACE cb_sanitizer_support $<TARGET_OBJECTS:cb_sanitizer_support>)
endif()
# Lets libFuzzer follow the branches of everything; only the fuzzers themselves link its driver.
if(CB_FUZZ)
    target_compile_options(cb_options INTERFACE -fsanitize=fuzzer-no-link)
    # Clang cannot match the constrained friends of the system's Beast to their definitions.
    target_compile_definitions(cb_options INTERFACE BOOST_ASIO_DISABLE_CONCEPTS)
endif()

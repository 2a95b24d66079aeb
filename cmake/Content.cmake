# Packs the content beside the programs, again whenever a source or the packer changes.

file(GLOB_RECURSE contentSources CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/content/* ${CMAKE_SOURCE_DIR}/tests/content/*)

# A removed source leaves no newer file behind, so the list itself is a dependency.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/content.list CONTENT "${contentSources}")

add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/content.stamp
    COMMAND cardbattle-pack --test-content tests/content
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/content.stamp
    DEPENDS cardbattle-pack ${contentSources} ${CMAKE_BINARY_DIR}/content.list
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Packing the content")
add_custom_target(packed-content ALL DEPENDS ${CMAKE_BINARY_DIR}/content.stamp)

foreach(program cardbattle cardbattle-drive cardbattle-bench)
    if(TARGET ${program})
        add_dependencies(${program} packed-content)
    endif()
endforeach()

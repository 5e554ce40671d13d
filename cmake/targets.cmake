file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
target_link_libraries(precompiled PRIVATE libraries)
target_precompile_headers(precompiled PRIVATE <pch.h>)

# Sets `result` to the sources in and below the folders that follow, leaving out any main.cpp.
function(kelvarra_find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# An object library of all the sources in the folders that follow.
function(kelvarra_add_objects name)
    kelvarra_find_sources(sources ${ARGN})
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE libraries)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(kelvarra_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;OBJECTS")
    add_executable(${name} ${program_SOURCES})
    add_dependencies(${name} assets)
    target_link_libraries(${name} PRIVATE libraries ${program_OBJECTS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(kelvarra_define_for_file file)
    set_source_files_properties(${file} PROPERTIES COMPILE_DEFINITIONS "${ARGN}")
endfunction()

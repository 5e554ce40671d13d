find_package(GTest REQUIRED)
enable_testing()

kelvarra_find_sources(test_sources tests)
add_executable(unit_tests ${test_sources})
target_include_directories(unit_tests PRIVATE tests)
target_link_libraries(unit_tests PRIVATE
    libraries engine platform game playtest_objects GTest::gmock GTest::gmock_main)
target_precompile_headers(unit_tests PRIVATE <test_pch.h>)

# Shards, because starting a process costs more than most tests do.
set(shard_count 8)
foreach(shard RANGE 1 ${shard_count})
    math(EXPR index "${shard} - 1")
    add_test(NAME unit/${shard} COMMAND unit_tests --gtest_brief=1 --gtest_filter=-KilledWhileSaving.*)
    set_tests_properties(unit/${shard} PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${shard_count};GTEST_SHARD_INDEX=${index}")
endforeach()

# Starts the game hundreds of times, so it runs beside the shards.
add_test(NAME killed_while_saving COMMAND unit_tests --gtest_brief=1 --gtest_filter=KilledWhileSaving.*)
set_tests_properties(killed_while_saving PROPERTIES TIMEOUT 1200)

add_test(NAME asset_check COMMAND playtest --check)

set(scenario_folder "${PROJECT_SOURCE_DIR}/tests/scenarios")
file(GLOB_RECURSE scenarios CONFIGURE_DEPENDS RELATIVE "${scenario_folder}" "${scenario_folder}/*.play")
foreach(scenario IN LISTS scenarios)
    string(REGEX REPLACE "\\.play$" "" name "scenario/${scenario}")
    add_test(NAME "${name}" COMMAND playtest "${scenario_folder}/${scenario}")
endforeach()

add_test(NAME asset_build
    COMMAND Python3::Interpreter -m unittest discover --start-directory "${PROJECT_SOURCE_DIR}/tests/tools/assets")

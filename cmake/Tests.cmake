# tests/ mirrors src/: one test program a layer, with tests/support/ in each.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(test_dependencies INTERFACE)
target_link_libraries(test_dependencies INTERFACE dependencies GTest::gmock GTest::gtest_main PkgConfig::HttpServer)
target_include_directories(test_dependencies INTERFACE ${PROJECT_SOURCE_DIR})

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support OBJECT ${support_sources} ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(test_support PRIVATE test_dependencies)
target_precompile_headers(test_support PRIVATE ${PRECOMPILED_HEADER} <gmock/gmock.h> <gtest/gtest.h>)

foreach(layer folder IN ZIP_LISTS LAYERS LAYER_FOLDERS)
    string(REGEX REPLACE "^src/" "tests/" folder ${folder})
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(test_sources)
        add_program(${layer}_tests ${layer} ${test_sources})
        target_link_libraries(${layer}_tests PRIVATE test_support tool_support test_dependencies)
        target_precompile_headers(${layer}_tests REUSE_FROM test_support)
        gtest_discover_tests(${layer}_tests TEST_PREFIX ${layer}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                             NO_PRETTY_VALUES)
    endif()
endforeach()

add_test(NAME content.builder COMMAND ${CONTENT_PYTHON} ${PROJECT_SOURCE_DIR}/tests/content/test_builder.py)
add_test(NAME content.tables COMMAND ${CONTENT_PYTHON} ${PROJECT_SOURCE_DIR}/tests/content/test_tables.py)
add_test(NAME content.names COMMAND ${CONTENT_PYTHON} ${PROJECT_SOURCE_DIR}/tests/content/test_names_in_code.py)
add_test(NAME content.levels COMMAND ${CONTENT_PYTHON} ${PROJECT_SOURCE_DIR}/tests/content/test_levels.py)
add_test(NAME content.sounds COMMAND ${CONTENT_PYTHON} ${PROJECT_SOURCE_DIR}/tests/content/test_sounds.py)
add_test(NAME content.launch COMMAND ${CONTENT_PYTHON} ${PROJECT_SOURCE_DIR}/tests/content/test_launch.py)

# Each script of tests/play/ is a test. Their pictures go to the gallery folder.
set(gallery ${PROJECT_SOURCE_DIR}/build/gallery)
file(GLOB play_scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script IN LISTS play_scripts)
    cmake_path(GET script STEM name)
    add_test(NAME play.${name} COMMAND playtest --pictures ${gallery} ${script})
endforeach()
add_test(NAME tools.playtest COMMAND ${CONTENT_PYTHON} ${PROJECT_SOURCE_DIR}/tests/tools/test_playtest.py
                                     $<TARGET_FILE:playtest>)

# The level curve's bot plays the levels of the booster guides on both tables, and two daily challenges, unaided.
add_test(NAME tools.levelcurve
         COMMAND ${CONTENT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/levelcurve --build ${CMAKE_BINARY_DIR} --jobs 2
                 --levels 1-3,5,7,9,11,13,16 --seeds 2 --daily-every 200 --daily-seeds 1
                 --out ${CMAKE_BINARY_DIR}/levelcurve --plot ${CMAKE_BINARY_DIR}/levelcurve/curve.png)

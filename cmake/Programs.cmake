# The game, the development tools and the benchmarks.
function(add_game_program name)
    add_program(${name} app ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

add_game_program(skyburst src/app/main.cpp)

# What the tools, the tests and the benchmarks share, and the game does not carry.
file(GLOB tool_support_sources CONFIGURE_DEPENDS tools/support/*.cpp)
add_library(tool_support OBJECT ${tool_support_sources})
target_include_directories(tool_support PRIVATE ${PROJECT_SOURCE_DIR})

# Each folder of tools/ with a main.cpp is a program of that name.
file(GLOB tool_mains CONFIGURE_DEPENDS tools/*/main.cpp)
foreach(main IN LISTS tool_mains)
    cmake_path(GET main PARENT_PATH folder)
    cmake_path(GET folder FILENAME tool)
    file(GLOB_RECURSE tool_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_game_program(${tool} ${tool_sources})
    target_link_libraries(${tool} PRIVATE tool_support)
endforeach()

file(GLOB_RECURSE benchmark_sources CONFIGURE_DEPENDS bench/*.cpp)
if(SKYBURST_BENCHMARKS AND benchmark_sources)
    find_package(benchmark REQUIRED)
    add_game_program(benchmarks ${benchmark_sources})
    target_link_libraries(benchmarks PRIVATE tool_support benchmark::benchmark_main)
endif()

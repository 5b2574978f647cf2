# libFuzzer programs for the parsers that read what a server sends, built on request only:
#
#     cmake --build --preset dev --target fuzzers && build/dev/bin/fuzz_BundleList -max_total_time=60
#
# Each compiles the parsers again with coverage counters; the rest comes from the ordinary layers.
set(fuzzed_sources
    src/core/bundles/AssetBundleUtils.cpp src/core/bundles/GameAbInfo.cpp
    src/engine/assets/AssetBundle.cpp src/engine/assets/AssetBundleManifest.cpp)
add_library(fuzzed OBJECT EXCLUDE_FROM_ALL ${fuzzed_sources})
target_link_libraries(fuzzed PRIVATE dependencies)
target_compile_options(fuzzed PRIVATE -fsanitize=fuzzer-no-link -include ${PRECOMPILED_HEADER})

add_library(unfuzzed STATIC EXCLUDE_FROM_ALL $<TARGET_OBJECTS:engine> $<TARGET_OBJECTS:core>)

add_custom_target(fuzzers)
file(GLOB fuzzer_sources CONFIGURE_DEPENDS tests/fuzz/*.cpp)
foreach(source IN LISTS fuzzer_sources)
    cmake_path(GET source STEM name)
    add_executable(fuzz_${name} EXCLUDE_FROM_ALL ${source})
    target_link_libraries(fuzz_${name} PRIVATE fuzzed unfuzzed dependencies)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz_${name})
endforeach()

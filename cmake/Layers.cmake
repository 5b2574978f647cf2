# A layer is one folder of src/ built as one library. Sources are found by folder, and the libraries are object
# libraries so that components which register themselves are never dropped by the linker.
set(LAYERS "")
set(LAYER_FOLDERS "")
set(PRECOMPILED_HEADER ${PROJECT_SOURCE_DIR}/src/engine/Precompiled.h)

file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE dependencies)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADER})

macro(add_layer name folder)
    file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER layer_sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${layer_sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE dependencies)
    if(${name} STREQUAL "engine")
        # The engine is optimised in every build: play scripts spend their time in it.
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
        target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADER})
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
    list(APPEND LAYERS ${name})
    list(APPEND LAYER_FOLDERS ${folder})
    set(LAYERS_UP_TO_${name} ${LAYERS})
endmacro()

# Fails the build on an include that points up the layers added so far.
function(check_layers)
    add_custom_target(layering ALL
        COMMAND ${CONTENT_PYTHON} tools/check_layers.py ${LAYER_FOLDERS}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the layers"
        VERBATIM)
endfunction()

# add_program(NAME TOP_LAYER SOURCES...): an executable on TOP_LAYER and every layer beneath it.
function(add_program name top_layer)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE dependencies ${LAYERS_UP_TO_${top_layer}})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    add_dependencies(${name} content layering)
endfunction()

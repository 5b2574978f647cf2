# The content builder turns content/ into build/assets/, which all presets share. It runs in every build and
# returns at once when nothing has changed.

# The first python3 on PATH need not see the system's modules.
function(python_has_content_modules result candidate)
    execute_process(COMMAND ${candidate} -c "import lxml, PIL, numpy, fontTools"
                    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

find_program(CONTENT_PYTHON python3 HINTS /usr/bin VALIDATOR python_has_content_modules REQUIRED
             DOC "A Python 3 with lxml, PIL, numpy and fontTools")
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

add_custom_target(content ALL
    COMMAND ${CONTENT_PYTHON} -m content
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools
    COMMENT "Building the content"
    VERBATIM)

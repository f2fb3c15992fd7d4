# A check that cannot find its tool fails and says what to install: passing without having
# looked would hide a broken package or version record.
function(obrin_require_tool var tool package)
    find_program(${var} ${tool} NO_CACHE)
    if(NOT ${var})
        message(FATAL_ERROR "${tool} not found: install the Debian package ${package} "
                            "(scripts/install-deps lists it)")
    endif()
    set(${var} ${${var}} PARENT_SCOPE)
endfunction()

# Runs a command and fails, showing what it printed, unless it succeeds.
function(obrin_run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        list(JOIN ARGN " " shown)
        message(FATAL_ERROR "failed (${rc}): ${shown}\n${out}${err}")
    endif()
    set(OBRIN_RUN_OUTPUT "${out}${err}" PARENT_SCOPE)
endfunction()

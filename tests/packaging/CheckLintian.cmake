# Debian's own checker accepts the package that packaging.debian_package made: no error and no
# warning. Its informational tags (I:) are advice, not faults, and do not fail the check.
#   -DOUT=<the directory packaging.debian_package left the .deb in>
include(${CMAKE_CURRENT_LIST_DIR}/RequireTool.cmake)
obrin_require_tool(lintian lintian lintian)

file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected the one .deb of packaging.debian_package in ${OUT}, found: ${debs}")
endif()

# Its exit code alone would let an unknown tag through on an older lintian; the tags are read.
execute_process(COMMAND ${lintian} --no-cfg --fail-on error,warning ${debs}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" faults "${out}")
if(faults OR NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian rejects the package (exit ${rc}):\n${out}${err}")
endif()
message("lintian: no error, no warning\n${out}")

# The desktop entry as menus read it: desktop-file-validate must accept it without a single
# error, warning or hint.
#   -DDESKTOP=<file>
include(${CMAKE_CURRENT_LIST_DIR}/RequireTool.cmake)
obrin_require_tool(validate desktop-file-validate desktop-file-utils)
obrin_run(${validate} ${DESKTOP})
if(NOT OBRIN_RUN_OUTPUT STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate has remarks:\n${OBRIN_RUN_OUTPUT}")
endif()

# The AppStream metadata as software centres read it. appstreamcli fails on any error or
# warning; --pedantic also lists the finer remarks, which are shown but do not fail.
#   -DMETAINFO=<file>
include(${CMAKE_CURRENT_LIST_DIR}/RequireTool.cmake)
obrin_require_tool(appstreamcli appstreamcli appstream)
obrin_run(${appstreamcli} validate --no-net --pedantic --explain ${METAINFO})
message("${OBRIN_RUN_OUTPUT}")

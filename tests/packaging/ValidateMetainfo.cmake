# The AppStream metadata as software centres read it, at appstreamcli's strictest: --pedantic,
# and every remark fails the check, down to the pedantic and informational ones, but one: the
# component id is under the reserved domain example.invalid, whose top-level domain the
# validator does not know (cid-maybe-not-rdns), until the project has a domain of its own.
#   -DMETAINFO=<file>
include(${CMAKE_CURRENT_LIST_DIR}/RequireTool.cmake)
obrin_require_tool(appstreamcli appstreamcli appstream)
obrin_run(${appstreamcli} validate --no-net --pedantic --format yaml ${METAINFO})
message("${OBRIN_RUN_OUTPUT}")

set(allowed cid-maybe-not-rdns)
string(REGEX MATCHALL "\n- tag: [^\n]+" tags "${OBRIN_RUN_OUTPUT}")
foreach(tag IN LISTS tags)
    string(REGEX REPLACE "^\n- tag: " "" tag "${tag}")
    list(FIND allowed "${tag}" known)
    if(known EQUAL -1)
        message(FATAL_ERROR "appstreamcli --pedantic remarks on ${tag}")
    endif()
endforeach()
if(NOT OBRIN_RUN_OUTPUT MATCHES "\nPassed: yes")
    message(FATAL_ERROR "appstreamcli did not pass the metadata")
endif()

# apt takes the Debian package as a user would install it (apt-get install ./obrin_*.deb):
# everything it depends on can be had. A simulation, which needs no root and changes nothing.
#   -DDEB_DIR=<folder holding the one .deb>
include(${CMAKE_CURRENT_LIST_DIR}/RequireTool.cmake)
obrin_require_tool(apt_get apt-get apt)

file(GLOB debs ${DEB_DIR}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${DEB_DIR}, found: ${debs}")
endif()
obrin_run(${apt_get} install --simulate --no-install-recommends ${debs})
# On a machine that has this very package already, apt has nothing to do, which is as good.
if(NOT OBRIN_RUN_OUTPUT MATCHES "\nInst obrin "
   AND NOT OBRIN_RUN_OUTPUT MATCHES "obrin is already the newest version")
    message(FATAL_ERROR "apt would not install the package:\n${OBRIN_RUN_OUTPUT}")
endif()

# The AppStream metadata names the project's own version as its one release, under the
# component id and launchable that the installed files carry.
#   -DMETAINFO=<file> -DVERSION=<project version> -DDATE=<release date> -DID=<component id>
file(READ ${METAINFO} xml)

get_filename_component(name ${METAINFO} NAME)
if(NOT name STREQUAL "${ID}.metainfo.xml")
    message(FATAL_ERROR "${name} is not named after its component id ${ID}")
endif()

string(REGEX MATCHALL "<id>[^<]*</id>" ids "${xml}")
if(NOT ids STREQUAL "<id>${ID}</id>")
    message(FATAL_ERROR "expected the one component id ${ID}, found: ${ids}")
endif()

string(REGEX MATCHALL "<launchable[^>]*>[^<]*</launchable>" launchables "${xml}")
if(NOT launchables STREQUAL "<launchable type=\"desktop-id\">obrin.desktop</launchable>")
    message(FATAL_ERROR "expected obrin.desktop as the one launchable, found: ${launchables}")
endif()

string(REGEX MATCHALL "<release[ \t\n][^>]*>" releases "${xml}")
list(LENGTH releases count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one release, found ${count}: ${releases}")
endif()
foreach(attribute version date)
    string(TOUPPER ${attribute} expected)
    string(REGEX MATCH " ${attribute}=\"([^\"]*)\"" found "${releases}")
    if(NOT "${CMAKE_MATCH_1}" STREQUAL "${${expected}}")
        message(FATAL_ERROR "release ${attribute} is not ${${expected}}: ${releases}")
    endif()
endforeach()

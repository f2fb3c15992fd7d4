# `cmake --install` lays the program and its desktop files where a desktop looks for them,
# and AppStream, reading the tree as a distribution's would be read, finds them consistent.
#   -DBUILD_DIR=<build tree> -DROOT=<scratch directory> -DSOURCE_DIR=<source tree>
#   -DAPPSTREAM_ID=<component id>
include(${CMAKE_CURRENT_LIST_DIR}/RequireTool.cmake)
obrin_require_tool(appstreamcli appstreamcli appstream)

file(REMOVE_RECURSE ${ROOT})
set(prefix ${ROOT}/usr)
obrin_run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

find_program(program obrin PATHS ${prefix}/bin NO_DEFAULT_PATH NO_CACHE)
if(NOT program)
    message(FATAL_ERROR "no executable obrin in ${prefix}/bin")
endif()

# Installed as they are kept in the source tree, byte for byte.
foreach(pair
        "share/applications/obrin.desktop=data/obrin.desktop"
        "share/icons/hicolor/scalable/apps/obrin.svg=data/obrin.svg"
        "share/doc/obrin/copyright=LICENSE")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 installed)
    list(GET pair 1 source)
    if(NOT EXISTS ${prefix}/${installed})
        message(FATAL_ERROR "missing ${prefix}/${installed}")
    endif()
    file(SHA256 ${prefix}/${installed} got)
    file(SHA256 ${SOURCE_DIR}/${source} want)
    if(NOT got STREQUAL want)
        message(FATAL_ERROR "${installed} differs from ${source}")
    endif()
endforeach()

set(metainfo ${prefix}/share/metainfo/${APPSTREAM_ID}.metainfo.xml)
if(NOT EXISTS ${metainfo})
    message(FATAL_ERROR "missing ${metainfo}")
endif()

# validate-tree joins the metadata to the desktop entry and the icon it names.
obrin_run(${appstreamcli} validate-tree --no-net --pedantic --explain ${ROOT})
message("${OBRIN_RUN_OUTPUT}")

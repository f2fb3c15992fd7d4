# CPack makes a Debian package that installs the program, its menu entry, icon and metadata,
# its changelog and manual pages, and declares the Qt 6 libraries and the Japanese font it
# needs. It leaves the package in OUT for packaging.lintian.
#   -DBUILD_DIR=<build tree> -DOUT=<scratch directory> -DCPACK=<cpack> -DVERSION=<version>
#   -DAPPSTREAM_ID=<component id>
include(${CMAKE_CURRENT_LIST_DIR}/RequireTool.cmake)
obrin_require_tool(dpkg_deb dpkg-deb dpkg)
# CPack asks dpkg-shlibdeps which packages hold the libraries the program links.
obrin_require_tool(shlibdeps dpkg-shlibdeps dpkg-dev)

string(REPLACE "." "\\." version_pattern "${VERSION}")

file(REMOVE_RECURSE ${OUT})
obrin_run(${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT})

file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${OUT}, found: ${debs}")
endif()
get_filename_component(name ${debs} NAME)
if(NOT name MATCHES "^obrin_${version_pattern}_[a-z0-9]+\\.deb$")
    message(FATAL_ERROR "unexpected package file name ${name}")
endif()

function(expect_field field pattern)
    obrin_run(${dpkg_deb} --field ${debs} ${field})
    string(STRIP "${OBRIN_RUN_OUTPUT}" value)
    if(NOT value MATCHES "${pattern}")
        message(FATAL_ERROR "${field}: \"${value}\" does not match ${pattern}")
    endif()
endfunction()
expect_field(Package "^obrin$")
expect_field(Version "^${version_pattern}$")
expect_field(Depends "(^|, )libqt6widgets6( |,|$)")
expect_field(Depends "(^|, )libqt6gui6( |,|$)")
expect_field(Depends "(^|, )libqt6core6( |,|$)")
expect_field(Recommends "(^|, )fonts-monapo( |,|$)")
expect_field(Recommends "(^|, )fonts-ipafont-gothic( |,|$)")
expect_field(Recommends "(^|, )qt6-wayland( |,|$)")
expect_field(Recommends "(^|, )libcanberra-pulse( |,|$)")
expect_field(Recommends "(^|, )qt6-translations-l10n( |,|$)")
expect_field(Depends "(^|, )libxcb-xkb1( |,|$)")
expect_field(Section "^[a-z]+$")
expect_field(Maintainer "<[^>]+@[^>]+>$")
expect_field(Description "One whole year of month calendars at a glance")

obrin_run(${dpkg_deb} --contents ${debs})
set(contents "${OBRIN_RUN_OUTPUT}")
foreach(path
        usr/bin/obrin
        usr/share/applications/obrin.desktop
        usr/share/icons/hicolor/scalable/apps/obrin.svg
        usr/share/metainfo/${APPSTREAM_ID}.metainfo.xml
        usr/share/doc/obrin/copyright
        usr/share/doc/obrin/changelog.gz
        usr/share/man/man1/obrin.1.gz
        usr/share/man/ja/man1/obrin.1.gz)
    string(REPLACE "." "\\." pattern "${path}")
    if(NOT contents MATCHES " \\./${pattern}\n")
        message(FATAL_ERROR "the package does not hold /${path}:\n${contents}")
    endif()
endforeach()

# The Debian package, made by CPack: `cpack` in the build tree, or the `package` target.
# Only the program is packaged, so there is nothing to make without the window.
if(NOT OBRIN_GUI)
    return()
endif()

# Debian looks for a package's licence here and nowhere else.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/obrin RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME obrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${OBRIN_MANUFACTURER}")
set(CPACK_PACKAGE_CONTACT "${OBRIN_MANUFACTURER} <obrin@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps debug information for the developers; users get the program without it.
set(CPACK_STRIP_FILES ON)
# The package's folders are 0755 whatever the umask of whoever builds it (files are installed
# with their own modes), so that two builds of one source give the same package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME obrin)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The Qt 6 libraries and the C++ run time are found by dpkg-shlibdeps from what the program
# links, with the versions Debian declares for them, rather than by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window asks for a Japanese face that it maps to Monapo, made with that face's metrics, or
# else to IPA Gothic; without them the program still runs, in whatever face is left, with years
# that may not fit their box. Qt's own texts (menus, buttons) come in the user's language from
# qt6-translations-l10n. On a Wayland desktop: Qt's Wayland plugin (without it Qt falls back to
# XWayland), and libcanberra0 with its PulseAudio back end and a sound theme for the bell, which
# Wayland itself lacks; libcanberra is loaded at run time.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-monapo, fonts-ipafont-gothic, qt6-translations-l10n, \
qt6-wayland, libcanberra0, libcanberra-pulse, sound-theme-freedesktop")
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the text below it. CPack does not
# escape double quotes in it, hence none.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Obrin shows one whole year in a single window: twelve month calendars,
January to June in the upper row and July to December in the lower row,
below a year box between a minus and a plus button. It opens on the
current year; typing a year, the two buttons and the Up/U and Down/D keys
in the year box change it.")

include(CPack)

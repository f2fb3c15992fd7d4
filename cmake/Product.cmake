# What Obrin is called and who makes it, wherever a system shows them: the executable's version
# record, the Windows installer and the Debian package. The version is the one in project().
set(OBRIN_PRODUCT_NAME Obrin)
set(OBRIN_MANUFACTURER "The Obrin developers")

# The upgrade test (packaging.piuparts) builds the version before this one from this very
# source, to upgrade from it; nothing else should set this. Every file that carries the version
# (the version record, the AppStream release, the package) takes it from PROJECT_VERSION.
set(OBRIN_BUILD_VERSION "" CACHE STRING
    "Build as this version instead of the one in project() (for the upgrade test only)")
if(OBRIN_BUILD_VERSION)
    if(NOT OBRIN_BUILD_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
        message(FATAL_ERROR "OBRIN_BUILD_VERSION must be four numbers: ${OBRIN_BUILD_VERSION}")
    endif()
    set(PROJECT_VERSION ${OBRIN_BUILD_VERSION})
    set(PROJECT_VERSION_MAJOR ${CMAKE_MATCH_1})
    set(PROJECT_VERSION_MINOR ${CMAKE_MATCH_2})
    set(PROJECT_VERSION_PATCH ${CMAKE_MATCH_3})
    set(PROJECT_VERSION_TWEAK ${CMAKE_MATCH_4})
endif()

# What Obrin is called and who makes it, wherever a system shows them: the executable's version
# record, the Windows installer and the Debian package. The version is the one in project().
set(OBRIN_PRODUCT_NAME Obrin)
set(OBRIN_MANUFACTURER "The Obrin developers")

# The version record's script, written from a version by the Windows program's build (win32/)
# and by the Linux build, which checks the record (app/).
set(OBRIN_VERSION_RC_IN ${CMAKE_CURRENT_LIST_DIR}/obrin.rc.in)

# obrin_set_version(<a.b.c.d>)
#
# PROJECT_VERSION and its four parts, as project() sets them, in the caller's scope: the names
# every file that carries the version is written from. A version is four numbers, as the
# version record holds it; anything else stops the build.
function(obrin_set_version version)
    if(NOT version MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
        message(FATAL_ERROR "a version is four numbers (a.b.c.d), not '${version}'")
    endif()
    set(PROJECT_VERSION ${version} PARENT_SCOPE)
    set(PROJECT_VERSION_MAJOR ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(PROJECT_VERSION_MINOR ${CMAKE_MATCH_2} PARENT_SCOPE)
    set(PROJECT_VERSION_PATCH ${CMAKE_MATCH_3} PARENT_SCOPE)
    set(PROJECT_VERSION_TWEAK ${CMAKE_MATCH_4} PARENT_SCOPE)
endfunction()

# The upgrade test (packaging.piuparts) builds the version before this one from this very
# source, to upgrade from it; nothing else should set this. Every file that carries the version
# (the version record, the AppStream release, the package) takes it from PROJECT_VERSION.
set(OBRIN_BUILD_VERSION "" CACHE STRING
    "Build as this version instead of the one in project() (for the upgrade test only)")
if(OBRIN_BUILD_VERSION)
    obrin_set_version(${OBRIN_BUILD_VERSION})
endif()

# obrin_add_msi(TARGET EXE <executable target> VERSION <a.b.c.d> OUTPUT <file.msi>)
#
# Builds a Windows Installer package of <executable target> at <version> with wixl, from
# Obrin.wxs.in beside this file. The release's package is made from the project version; the
# tests make one more at a higher version to upgrade to.
function(obrin_add_msi target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "EXE;VERSION;OUTPUT" "")
    # The one code that every version of Obrin's installer shares, by which Windows finds the
    # installed version to replace. Never change it: installers with another code install
    # beside the old ones instead of replacing them.
    set(OBRIN_UPGRADE_CODE 500E75D8-BD5B-4C1B-9F7F-213AB06ED13E)
    # Windows Installer takes at most 255.255.65535 in the first three parts and, like the
    # version record, four numbers.
    if(NOT ARG_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$"
       OR CMAKE_MATCH_1 GREATER 255 OR CMAKE_MATCH_2 GREATER 255 OR CMAKE_MATCH_3 GREATER 65535
       OR CMAKE_MATCH_4 GREATER 65535)
        message(FATAL_ERROR "Windows Installer cannot carry version ${ARG_VERSION}")
    endif()
    set(msi_version ${ARG_VERSION})
    # Each version its own product code, the same in every build of that version.
    string(UUID msi_product_code NAMESPACE ${OBRIN_UPGRADE_CODE}
           NAME "${OBRIN_PRODUCT_NAME} ${ARG_VERSION}" TYPE SHA1 UPPER)
    # The package code too, which wixl draws at random on every build (wixl-reproducible.sh puts
    # this one in its place), so that two builds of one version are the same file.
    string(UUID msi_package_code NAMESPACE ${OBRIN_UPGRADE_CODE}
           NAME "${OBRIN_PRODUCT_NAME} ${ARG_VERSION} package" TYPE SHA1 UPPER)

    # wixl looks for the files beside the source, so the package is put together in a folder
    # of its own.
    set(stage ${CMAKE_CURRENT_BINARY_DIR}/${target})
    set(wxs ${stage}/Obrin.wxs)
    configure_file(${PROJECT_SOURCE_DIR}/win32/installer/Obrin.wxs.in ${wxs} @ONLY)
    get_property(icon GLOBAL PROPERTY OBRIN_ICON)
    add_custom_command(OUTPUT ${ARG_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${ARG_EXE}> ${stage}/${OBRIN_PRODUCT_NAME}.exe
        COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${stage}/Obrin.ico
        COMMAND ${PROJECT_SOURCE_DIR}/win32/installer/wixl-reproducible.sh ${OBRIN_WIXL} ${wxs}
                ${ARG_OUTPUT} ${msi_package_code} ${stage}/${OBRIN_PRODUCT_NAME}.exe
                ${stage}/Obrin.ico
        DEPENDS ${ARG_EXE} ${wxs} ${icon} obrin_icon
                ${PROJECT_SOURCE_DIR}/win32/installer/wixl-reproducible.sh
        COMMENT "Building ${ARG_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${ARG_OUTPUT})
endfunction()

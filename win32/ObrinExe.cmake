# obrin_add_windows_exe(TARGET VERSION <a.b.c.d> [OUTPUT_DIRECTORY <dir>])
#
# Obrin.exe at <version>: win32/main.cpp over obrin_win32, with the version record (the one
# the Linux build checks) and the manifest carrying that version. The release's program is
# made at the project version; the installer's tests make one more at a higher version.
function(obrin_add_windows_exe target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "VERSION;OUTPUT_DIRECTORY" "")
    # What the version record and the manifest are written from, for this version only.
    obrin_set_version(${ARG_VERSION})
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
    configure_file(${OBRIN_VERSION_RC_IN} ${dir}/obrin.rc @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/win32/Obrin.exe.manifest ${dir}/Obrin.exe.manifest @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/win32/Obrin.rc ${dir}/Obrin.rc COPYONLY)

    add_executable(${target} WIN32 ${PROJECT_SOURCE_DIR}/win32/main.cpp ${dir}/Obrin.rc)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME Obrin)
    if(ARG_OUTPUT_DIRECTORY)
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY})
    endif()
    set_source_files_properties(${dir}/Obrin.rc PROPERTIES
        OBJECT_DEPENDS "${dir}/obrin.rc;${dir}/Obrin.exe.manifest")
    target_link_libraries(${target} PRIVATE obrin_win32 obrin_warnings)
endfunction()

# Two builds of one source give the same bytes, wherever and whenever they are made, so that
# anyone can check that a download was built from the source it claims (scripts/release,
# scripts/check-reproducible).
#
# The source and build folders are written as relative paths wherever the compiler would write
# them (debug information, __FILE__): the build-id of the program is a hash that covers its
# debug information, so even the stripped program would differ by path.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
if(WIN32)
    # A PE file's header has a link time, which GNU ld writes unless told not to.
    add_link_options(LINKER:--no-insert-timestamp)
endif()
# The other times (the package's files, Qt's compiled resources) are taken from
# SOURCE_DATE_EPOCH, which scripts/release sets to the commit's time.

# The executable's version record. It is written from the project version, the one place the
# version is kept, so the record, Version.h and the packages cannot drift apart.
set(OBRIN_VERSION_RC ${CMAKE_CURRENT_BINARY_DIR}/generated/app/obrin.rc)
configure_file(${OBRIN_VERSION_RC_IN} ${OBRIN_VERSION_RC} @ONLY)
# The tests compile the script on any system, so they need to find it from their own directory.
set_property(GLOBAL PROPERTY OBRIN_VERSION_RC ${OBRIN_VERSION_RC})

# A version record is a Windows resource: elsewhere there is nothing to carry it.
if(WIN32)
    enable_language(RC)
    target_sources(obrin PRIVATE ${OBRIN_VERSION_RC})
endif()

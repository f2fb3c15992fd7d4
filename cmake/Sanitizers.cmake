# With OBRIN_SANITIZE every target is built and linked with ASan and UBSan, stopping at the
# first finding so that a test fails instead of printing and going on.
if(OBRIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# One place for the warning flags every target of ours is built with.
add_library(obrin_warnings INTERFACE)
target_compile_options(obrin_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic>)

# Compiles the generated version record with the MinGW resource compiler, as a Windows build
# would, into a .res for VersionRecordTest to read back.
#   -DRC=<script> -DRES=<output> -DPREPROCESSOR=<a C compiler driver>
include(${CMAKE_CURRENT_LIST_DIR}/RequireTool.cmake)
obrin_require_tool(windres x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64)

# windres would ask the MinGW C compiler to preprocess; the host's does the same job and
# spares installing a cross compiler for one file.
file(REMOVE ${RES})
obrin_run(${windres} --preprocessor=${PREPROCESSOR}
          --preprocessor-arg=-E --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED
          --input=${RC} --input-format=rc --output=${RES} --output-format=res)
if(NOT EXISTS ${RES})
    message(FATAL_ERROR "windres wrote no ${RES}")
endif()

# win32/Catalogues.cmake on catalogues of its own (tests/windows/catalogues/): what it takes from
# a .ts file and what it leaves, how it writes the texts as C++, and where it stops the build.
# The expected literals are worked out by hand from UTF-8's tables.
#
#   cmake -DGENERATOR=<Catalogues.cmake> -DFIXTURES=<dir> -DWORK=<scratch dir> -P catalogues_test.cmake
cmake_minimum_required(VERSION 3.25)

function(check_failed message)
    message(SEND_ERROR "FAIL: ${message}")
    get_property(failed GLOBAL PROPERTY failures)
    math(EXPR failed "${failed} + 1")
    set_property(GLOBAL PROPERTY failures ${failed})
endfunction()

set(texts "yearBoxName=Year|backDescription=One year back|onDescription=One year on")

# Runs the generator on `catalogues` with the Qt window `window`; leaves its output in `out`,
# its exit code in `code` and its messages in `said`.
function(generate catalogues window)
    set(output ${WORK}/out.cpp)
    file(REMOVE ${output})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DCATALOGUES=${catalogues} -DCONTEXT=obrin::TForm1
                "-DTEXTS=${texts}" -DQT_WINDOW=${window} -DOUTPUT=${output} -P ${GENERATOR}
        RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
    set(out "")
    if(EXISTS ${output})
        file(READ ${output} out)
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(code "${result}" PARENT_SCOPE)
    set(said "${errors}" PARENT_SCOPE)
endfunction()

function(expect_in what text)
    string(FIND "${out}" "${text}" at)
    if(at EQUAL -1)
        check_failed("${what}: no '${text}' in the output:\n${out}")
    else()
        message(STATUS "ok: ${what}")
    endif()
endfunction()

# --- the fixtures as they are ----------------------------------------------------------------
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/good)
file(COPY ${FIXTURES}/obrin_xx.ts ${FIXTURES}/obrin_aa.ts DESTINATION ${WORK}/good)
generate(${WORK}/good ${FIXTURES}/window.txt)
if(NOT code EQUAL 0)
    check_failed("the generator stopped on good catalogues: ${said}")
endif()

expect_in("English from the Qt window's texts" "kEnglish{.yearBoxName = \"Year\",")
expect_in("two catalogues" "std::array<Catalogue, 2>")
# Each entity resolved; the quote, the question mark, the backslash and the at sign escaped;
# U+00A0, U+20AC and U+1F600 in their two, three and four bytes. Not the other context's text,
# nor the disambiguated one, nor the counted one.
expect_in("xx: the year box's name, every entity resolved"
    ".yearBoxName = \"\\042J&r<>'\\302\\240\\342\\202\\254\\360\\237\\230\\200\\077\\134\\100\"")
expect_in("xx: an unfinished translation is English" ".backDescription = \"One year back\"")
expect_in("xx: a vanished translation is no translation" ".onDescription = \"\\303\\204 year on\"")
# Windows line ends read as one line end; a text's own line end kept; an empty unfinished
# translation is English.
expect_in("aa: a line end in a text, CRLF read as LF" ".yearBoxName = \"Two\\012lines\"")
expect_in("aa: an unfinished empty translation is English" ".backDescription = \"One year back\"")
expect_in("aa: messages in any order" ".onDescription = \"On\"}}")
string(FIND "${out}" "{\"aa\"," aa)
string(FIND "${out}" "{\"xx\"," xx)
if(aa EQUAL -1 OR xx EQUAL -1 OR NOT aa LESS xx)
    check_failed("the catalogues are not sorted by language: aa at ${aa}, xx at ${xx}")
endif()
foreach(never "Another context" "Disambiguated" "Counted" "Not yet" "Gone" "${WORK}" "${FIXTURES}")
    string(FIND "${out}" "${never}" at)
    if(NOT at EQUAL -1)
        check_failed("the output holds '${never}'")
    endif()
endforeach()

# The same again writes the same bytes.
set(first "${out}")
generate(${WORK}/good ${FIXTURES}/window.txt)
if(NOT out STREQUAL first)
    check_failed("a second run wrote other bytes")
endif()

# --- where it stops the build ------------------------------------------------------------------
# A catalogue without one of the texts (lupdate not run since the Qt window's text changed).
file(MAKE_DIRECTORY ${WORK}/missing)
file(READ ${FIXTURES}/obrin_aa.ts aa_xml)
string(REPLACE "<source>One year on</source>" "<source>One year forward</source>" aa_xml
       "${aa_xml}")
file(WRITE ${WORK}/missing/obrin_aa.ts "${aa_xml}")
generate(${WORK}/missing ${FIXTURES}/window.txt)
if(code EQUAL 0 OR NOT said MATCHES "obrin_aa.ts lacks a text of obrin::TForm1 \"One year on\"")
    check_failed("a catalogue without a text: exit ${code}, '${said}'")
endif()

# A Qt window whose text is not the one the Windows program asks for.
file(WRITE ${WORK}/window.txt "tr(\"Year\"), tr(\"One year back\"), tr(\"One year forward\")")
generate(${WORK}/good ${WORK}/window.txt)
if(code EQUAL 0 OR NOT said MATCHES "has no tr\\(\"One year on\"\\)")
    check_failed("a Qt window without the text: exit ${code}, '${said}'")
endif()

get_property(failed GLOBAL PROPERTY failures)
if(failed GREATER 0)
    message(FATAL_ERROR "${failed} check(s) failed")
endif()
message(STATUS "Catalogues.cmake: all passed")

# Writes what a screen reader hears of the Windows window's year box and buttons, in every
# language of translations/, as C++ data for win32/AccessibleTexts.h: the Qt window's own texts
# (its tr() in context obrin::TForm1), taken from the same catalogues, so that a word changed in
# a catalogue changes both programs. Run at build time, whenever a catalogue changes:
#
#   cmake -DCATALOGUES=<translations dir> -DCONTEXT=obrin::TForm1
#         -DTEXTS=<field>=<English>|<field>=<English>... -DQT_WINDOW=<window/Unit1.cpp>
#         -DOUTPUT=<file.cpp> -P Catalogues.cmake
#
# As on Linux, a catalogue is there for its language when its file is (obrin_<language>.ts), and
# a text it has not finished (unfinished, or empty) is English. The output holds no path and no
# time, and lists the catalogues sorted by language, so that two builds write the same bytes.
cmake_minimum_required(VERSION 3.25)

foreach(var CATALOGUES CONTEXT TEXTS QT_WINDOW OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "Catalogues.cmake: ${var} is not set")
    endif()
endforeach()
foreach(var CATALOGUES QT_WINDOW OUTPUT)
    get_filename_component(${var} "${${var}}" ABSOLUTE)
endforeach()

# The bytes of a code point in UTF-8, as lowercase hex.
function(utf8_hex code out)
    if(code LESS 128)
        set(bytes ${code})
    elseif(code LESS 2048)
        math(EXPR b1 "192 + ${code} / 64")
        math(EXPR b2 "128 + ${code} % 64")
        set(bytes ${b1} ${b2})
    elseif(code LESS 65536)
        math(EXPR b1 "224 + ${code} / 4096")
        math(EXPR b2 "128 + ${code} / 64 % 64")
        math(EXPR b3 "128 + ${code} % 64")
        set(bytes ${b1} ${b2} ${b3})
    elseif(code LESS 1114112)
        math(EXPR b1 "240 + ${code} / 262144")
        math(EXPR b2 "128 + ${code} / 4096 % 64")
        math(EXPR b3 "128 + ${code} / 64 % 64")
        math(EXPR b4 "128 + ${code} % 64")
        set(bytes ${b1} ${b2} ${b3} ${b4})
    else()
        message(FATAL_ERROR "Catalogues.cmake: no character ${code}")
    endif()
    set(hex "")
    foreach(byte IN LISTS bytes)
        math(EXPR byte "${byte}" OUTPUT_FORMAT HEXADECIMAL)
        string(REGEX REPLACE "^0x" "" byte "${byte}")
        string(LENGTH "${byte}" length)
        if(length LESS 2)
            set(byte "0${byte}")
        endif()
        string(APPEND hex "${byte}")
    endforeach()
    set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# The text of an XML element's content, its entities resolved, as the hex of its UTF-8 bytes. In
# hex, the text never meets CMake's list separators.
function(xml_text_hex text out)
    set(hex "")
    while(TRUE)
        string(FIND "${text}" "&" at)
        if(at EQUAL -1)
            string(HEX "${text}" piece)
            string(APPEND hex "${piece}")
            break()
        endif()
        string(SUBSTRING "${text}" 0 ${at} before)
        string(HEX "${before}" piece)
        string(APPEND hex "${piece}")
        string(SUBSTRING "${text}" ${at} -1 text)
        string(FIND "${text}" ";" end)
        if(end EQUAL -1)
            message(FATAL_ERROR "Catalogues.cmake: an '&' without its ';' in ${file}")
        endif()
        math(EXPR length "${end} - 1")
        string(SUBSTRING "${text}" 1 ${length} entity)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${text}" ${end} -1 text)
        if(entity STREQUAL "quot")
            set(code 34)
        elseif(entity STREQUAL "amp")
            set(code 38)
        elseif(entity STREQUAL "apos")
            set(code 39)
        elseif(entity STREQUAL "lt")
            set(code 60)
        elseif(entity STREQUAL "gt")
            set(code 62)
        elseif(entity MATCHES "^#x([0-9a-fA-F]+)$")
            math(EXPR code "0x${CMAKE_MATCH_1}")
        elseif(entity MATCHES "^#([0-9]+)$")
            set(code ${CMAKE_MATCH_1})
        else()
            message(FATAL_ERROR "Catalogues.cmake: unknown entity &${entity}; in ${file}")
        endif()
        utf8_hex(${code} piece)
        string(APPEND hex "${piece}")
    endwhile()
    set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# A C++ string literal of the bytes in hex: printable ASCII as it is, every other byte as a
# three-digit octal escape, which ends by itself whatever follows it.
function(hex_literal hex out)
    set(literal "\"")
    string(LENGTH "${hex}" length)
    set(i 0)
    while(i LESS length)
        string(SUBSTRING "${hex}" ${i} 2 byte)
        math(EXPR value "0x${byte}")
        # Not the quote, the question mark (trigraphs), the at sign (file(CONFIGURE)) or the
        # backslash.
        if(value GREATER_EQUAL 32 AND value LESS 127 AND NOT value EQUAL 34 AND NOT value EQUAL 63
           AND NOT value EQUAL 64 AND NOT value EQUAL 92)
            string(ASCII ${value} char)
            string(APPEND literal "${char}")
        else()
            math(EXPR d1 "${value} / 64")
            math(EXPR d2 "${value} / 8 % 8")
            math(EXPR d3 "${value} % 8")
            string(APPEND literal "\\${d1}${d2}${d3}")
        endif()
        math(EXPR i "${i} + 2")
    endwhile()
    set(${out} "${literal}\"" PARENT_SCOPE)
endfunction()

# The texts wanted: field names and their English, as the Qt window writes them.
string(REPLACE "|" ";" texts "${TEXTS}")
set(fields)
file(READ "${QT_WINDOW}" window_source)
foreach(text IN LISTS texts)
    if(NOT text MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(.+)$")
        message(FATAL_ERROR "Catalogues.cmake: '${text}' is not <field>=<English>")
    endif()
    set(field ${CMAKE_MATCH_1})
    set(english "${CMAKE_MATCH_2}")
    list(APPEND fields ${field})
    # The English must be the Qt window's: a text changed there is changed here too, or the build
    # says so.
    string(FIND "${window_source}" "tr(\"${english}\")" at)
    if(at EQUAL -1)
        get_filename_component(window_name "${QT_WINDOW}" NAME)
        message(FATAL_ERROR "Catalogues.cmake: ${window_name} has no tr(\"${english}\"): "
                            "give the Windows window the Qt window's text in win32/CMakeLists.txt")
    endif()
    set(english_${field} "${english}")
    string(HEX "${english}" hex)
    set(english_hex_${field} "${hex}")
endforeach()

# Sorted by language, whatever order the directory lists them in.
file(GLOB files RELATIVE "${CATALOGUES}" "${CATALOGUES}/obrin_*.ts")
set(languages)
foreach(file IN LISTS files)
    string(REGEX REPLACE "^obrin_(.+)\\.ts$" "\\1" language "${file}")
    if(NOT language MATCHES "^[a-z]+(_[A-Za-z]+)?$")
        message(FATAL_ERROR "Catalogues.cmake: ${file} names no language as obrin_<language>.ts")
    endif()
    list(APPEND languages "${language}")
endforeach()
list(SORT languages)
if(NOT languages)
    message(FATAL_ERROR "Catalogues.cmake: no obrin_*.ts in ${CATALOGUES}")
endif()

set(body "")
set(count 0)
foreach(language IN LISTS languages)
    set(file obrin_${language}.ts)
    file(READ "${CATALOGUES}/${file}" xml)
    string(REPLACE "\r\n" "\n" xml "${xml}")

    # The context's messages: from its name to the end of its <context>.
    string(FIND "${xml}" "<name>${CONTEXT}</name>" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Catalogues.cmake: ${file} has no context ${CONTEXT}")
    endif()
    string(SUBSTRING "${xml}" ${at} -1 context)
    string(FIND "${context}" "</context>" end)
    string(SUBSTRING "${context}" 0 ${end} context)

    foreach(field IN LISTS fields)
        unset(found_${field})
    endforeach()
    while(TRUE)
        string(FIND "${context}" "<message" at)
        if(at EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${context}" ${at} -1 context)
        string(FIND "${context}" "</message>" end)
        if(end EQUAL -1)
            message(FATAL_ERROR "Catalogues.cmake: a <message> without its end in ${file}")
        endif()
        string(SUBSTRING "${context}" 0 ${end} message)
        string(SUBSTRING "${context}" ${end} -1 context)
        string(SUBSTRING "${context}" 10 -1 context)

        # A message that tr() with a disambiguation or a count would find is not ours, and one
        # gone from the sources (vanished, obsolete) is in no program.
        if(message MATCHES "<comment>" OR message MATCHES "numerus=\"yes\""
           OR message MATCHES "<translation type=\"(vanished|obsolete)\"")
            continue()
        endif()
        if(NOT message MATCHES "<source>([^<]*)</source>")
            message(FATAL_ERROR "Catalogues.cmake: a message without its <source> in ${file}")
        endif()
        xml_text_hex("${CMAKE_MATCH_1}" source_hex)
        # Finished: a translation with no type (not unfinished) and a text.
        set(translation_hex "")
        if(message MATCHES "<translation>([^<]+)</translation>")
            xml_text_hex("${CMAKE_MATCH_1}" translation_hex)
        elseif(NOT message MATCHES "<translation( type=\"[a-z]+\")?>[^<]*</translation>"
               AND NOT message MATCHES "<translation( type=\"[a-z]+\")? */>")
            message(FATAL_ERROR "Catalogues.cmake: a translation of ${file} that this script "
                                "cannot read")
        endif()
        foreach(field IN LISTS fields)
            if(source_hex STREQUAL english_hex_${field} AND NOT DEFINED found_${field})
                if(translation_hex STREQUAL "")
                    set(found_${field} "${english_hex_${field}}")
                else()
                    set(found_${field} "${translation_hex}")
                endif()
            endif()
        endforeach()
    endwhile()

    string(APPEND body "    {\"${language}\",\n     {")
    set(separator "")
    foreach(field IN LISTS fields)
        if(NOT DEFINED found_${field})
            message(FATAL_ERROR "Catalogues.cmake: ${file} lacks a text of ${CONTEXT} "
                                "\"${english_${field}}\" (run the update_translations target)")
        endif()
        hex_literal("${found_${field}}" literal)
        string(APPEND body "${separator}.${field} = ${literal}")
        set(separator ",\n      ")
    endforeach()
    string(APPEND body "}},\n")
    math(EXPR count "${count} + 1")
endforeach()

set(english "")
set(separator "")
foreach(field IN LISTS fields)
    hex_literal("${english_hex_${field}}" literal)
    string(APPEND english "${separator}.${field} = ${literal}")
    set(separator ",\n                                  ")
endforeach()

file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT [=[
// Written by win32/Catalogues.cmake from translations/obrin_*.ts (context @CONTEXT@): do not edit.
#include "win32/AccessibleTexts.h"

#include <array>

namespace obrin::win32 {

namespace {

constexpr AccessibleTexts kEnglish{@english@};

constexpr std::array<Catalogue, @count@> kCatalogues{{
@body@}};

} // namespace

const AccessibleTexts &englishTexts() {
    return kEnglish;
}

std::span<const Catalogue> catalogues() {
    return kCatalogues;
}

} // namespace obrin::win32
]=] @ONLY NEWLINE_STYLE UNIX)

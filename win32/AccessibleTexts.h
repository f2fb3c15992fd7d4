#pragma once

#include <span>
#include <string>
#include <string_view>

namespace obrin::win32 {

// What a screen reader hears of the year box and the buttons besides what they show: the Qt
// window's texts (window/Unit1.cpp). The buttons are named by their own "-" and "+", as there.
struct AccessibleTexts {
    std::string_view yearBoxName;     // "Year"
    std::string_view backDescription; // "One year back", of "-"
    std::string_view onDescription;   // "One year on", of "+"
};

// One catalogue of translations/, in UTF-8.
struct Catalogue {
    std::string_view language; // as its file names it: "ja", "pt_BR"
    AccessibleTexts texts;     // English where the catalogue has not finished a text
};

// The texts in English, the language they are written in.
const AccessibleTexts &englishTexts();

// Every catalogue, sorted by language: written at build time from translations/obrin_*.ts
// (win32/Catalogues.cmake), so that the program carries them.
std::span<const Catalogue> catalogues();

// The texts of the catalogue of `language`, or English when there is none ("" for English).
const AccessibleTexts &accessibleTexts(std::string_view language);

// The texts for a user's display languages (language tags, in the user's order: "ja-JP"), in the
// catalogue catalogueFor() chooses for them.
const AccessibleTexts &accessibleTextsFor(std::span<const std::string> languages);

} // namespace obrin::win32

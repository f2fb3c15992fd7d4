#pragma once

#include <span>
#include <string>
#include <string_view>

namespace obrin::win32 {

// The catalogue for a user's display languages, chosen as the Qt program chooses on Linux (see
// translations/OurTranslations.cpp): the first of `languages` (BCP 47 tags in the user's order,
// as Windows names them: "ja-JP", "zh-Hant-TW") for which `catalogues` (languages as the
// catalogues' files name them: "ja", "pt_BR") has one.
//
// A language is looked for with its region, then without ("pt-BR": pt_BR; "pt-AO": pt; "de-AT":
// de); alone it takes the region Qt gives it ("pt": pt_BR). Norwegian "no" is Bokmål, nb.
// Chinese goes by its script: Traditional (zh-Hant, or Taiwan, Hong Kong or Macao) to zh_TW,
// Simplified (zh-Hans, or any other) to zh_CN.
//
// Returns "" for English: when English comes before any language that has a catalogue, or none
// has one. Otherwise a view of the element of `catalogues` chosen.
std::string_view catalogueFor(std::span<const std::string> languages,
                              std::span<const std::string_view> catalogues);

} // namespace obrin::win32

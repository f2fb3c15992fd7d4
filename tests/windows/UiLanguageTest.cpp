// The catalogue a user's Windows display languages choose: the Qt program's choices on Linux
// (translations/OurTranslations.cpp, tests/translations), for tags as Windows writes them.
#include "win32/UiLanguage.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace obrin::win32 {
namespace {

// The catalogues translations/ ships, as their files name them.
constexpr std::array<std::string_view, 38> kShipped{
    "ar", "bg",    "ca", "cs", "da", "de", "el", "es", "et", "fa", "fi",    "fr",   "gd",
    "he", "hr",    "hu", "id", "it", "ja", "ko", "lt", "lv", "nb", "nl",    "nn",   "pl",
    "pt", "pt_BR", "ro", "ru", "sk", "sl", "sv", "tr", "uk", "vi", "zh_CN", "zh_TW"};

// chosen always offers kShipped and copies the returned view into a string, so an empty view,
// which means keeping English, compares equal to "".
std::string chosen(std::vector<std::string> languages) {
    return std::string(catalogueFor(languages, kShipped));
}

TEST(UiLanguage, ALanguageWithItsRegionFindsItsLanguage) {
    EXPECT_EQ(chosen({"ja-JP"}), "ja");
    EXPECT_EQ(chosen({"ja"}), "ja");
    EXPECT_EQ(chosen({"de-AT"}), "de");
    EXPECT_EQ(chosen({"sv-FI"}), "sv");
    EXPECT_EQ(chosen({"el-GR"}), "el");
    EXPECT_EQ(chosen({"es-419"}), "es");
    // Subtags after the language, such as a numeric region or a variant, do not keep the language
    // from its catalogue.
    EXPECT_EQ(chosen({"ca-ES-valencia"}), "ca");
}

TEST(UiLanguage, BrazilHasItsOwnPortuguese) {
    EXPECT_EQ(chosen({"pt-BR"}), "pt_BR");
    EXPECT_EQ(chosen({"pt-PT"}), "pt");
    EXPECT_EQ(chosen({"pt-AO"}), "pt");
    // As the Linux program reads "pt" alone: the catalogue of that name, Portugal's.
    EXPECT_EQ(chosen({"pt"}), "pt");
}

TEST(UiLanguage, NorwegianIsBokmal) {
    EXPECT_EQ(chosen({"nb-NO"}), "nb");
    // The macro-language tag "no" and "no-NO" go to the Bokmål catalogue, not to Nynorsk.
    EXPECT_EQ(chosen({"no"}), "nb");
    EXPECT_EQ(chosen({"no-NO"}), "nb");
    EXPECT_EQ(chosen({"nn-NO"}), "nn");
}

TEST(UiLanguage, ChineseGoesByScript) {
    for (const char *traditional :
         {"zh-TW", "zh-HK", "zh-MO", "zh-Hant", "zh-Hant-TW", "zh-Hant-HK", "zh-hant-hk"}) {
        EXPECT_EQ(chosen({traditional}), "zh_TW") << traditional;
    }
    for (const char *simplified : {"zh-CN", "zh-SG", "zh-Hans", "zh-Hans-CN", "zh", "zh-MY"}) {
        EXPECT_EQ(chosen({simplified}), "zh_CN") << simplified;
    }
    // The script says which characters the user reads, whatever the region.
    EXPECT_EQ(chosen({"zh-Hans-HK"}), "zh_CN");
    // An explicit script subtag outranks the region in both directions; without a script the
    // region decides.
    EXPECT_EQ(chosen({"zh-Hant-CN"}), "zh_TW");
}

TEST(UiLanguage, EnglishFirstKeepsEnglish) {
    // English has no entry in kShipped, yet it ends the search: everything listed after it is
    // ignored.
    EXPECT_EQ(chosen({"en-US"}), "");
    EXPECT_EQ(chosen({"en-GB", "de-DE"}), "");
    EXPECT_EQ(chosen({"de-DE", "en-US"}), "de");
}

TEST(UiLanguage, ALanguageWithoutACatalogueGivesWayToTheNext) {
    EXPECT_EQ(chosen({"sr-Latn-RS"}), "");
    EXPECT_EQ(chosen({"sr-Latn-RS", "fr-FR"}), "fr");
    EXPECT_EQ(chosen({"fil-PH", "ja-JP"}), "ja");
    // fil has no catalogue and gives way, but en-US then stops the search before ja-JP is reached.
    EXPECT_EQ(chosen({"fil-PH", "en-US", "ja-JP"}), "");
}

TEST(UiLanguage, NoLanguageIsEnglish) {
    EXPECT_EQ(chosen({}), "");
    // Empty, private-use, single-letter and numeric tags are skipped as unreadable rather than
    // taken as English, as the next line shows.
    EXPECT_EQ(chosen({"", "x-private", "i", "1234"}), "");
    EXPECT_EQ(chosen({"", "x-private", "ja-JP"}), "ja");
}

TEST(UiLanguage, TagsAreReadWhateverTheirCase) {
    EXPECT_EQ(chosen({"JA-jp"}), "ja");
    EXPECT_EQ(chosen({"PT-br"}), "pt_BR");
    // Case is ignored when recognising English too, so "EN-us" still stops the search before "de".
    EXPECT_EQ(chosen({"EN-us", "de"}), "");
}

TEST(UiLanguage, PosixNamesAreReadToo) {
    EXPECT_EQ(chosen({"pt_BR"}), "pt_BR");
    EXPECT_EQ(chosen({"de_DE.UTF-8"}), "de");
    // The "@latin" modifier is dropped; sr has no catalogue, and with nothing after it the result
    // is English.
    EXPECT_EQ(chosen({"sr_RS@latin"}), "");
}

TEST(UiLanguage, TheChoiceIsOneOfTheCataloguesGiven) {
    const std::vector<std::string> languages{"ja-JP"};
    const std::string_view choice = catalogueFor(languages, kShipped);
    // Index 18 of kShipped is "ja"; comparing data pointers checks that the view points into the
    // caller's array, not a copy, so it lives as long as that array.
    EXPECT_EQ(choice.data(), kShipped[18].data());
    // Only the catalogues given count.
    const std::array<std::string_view, 2> some{"de", "pt"};
    // Without "ja" in the list, ja-JP gives way, and with no "pt_BR" offered, pt-BR falls back to
    // the catalogue "pt".
    EXPECT_EQ(catalogueFor(std::vector<std::string>{"ja-JP", "pt-BR"}, some), "pt");
}

} // namespace
} // namespace obrin::win32

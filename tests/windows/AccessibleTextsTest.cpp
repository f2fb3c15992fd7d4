// The screen reader's texts the Windows program carries: the Qt window's, written from the
// catalogues in translations/ at build time. The expected words are read from the catalogues by
// eye (translations/obrin_<language>.ts, context obrin::TForm1).
#include "win32/AccessibleTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace obrin::win32 {
namespace {

void expectTexts(const AccessibleTexts &texts, std::string_view year, std::string_view back,
                 std::string_view on, std::string_view what) {
    EXPECT_EQ(texts.yearBoxName, year) << what;
    EXPECT_EQ(texts.backDescription, back) << what;
    EXPECT_EQ(texts.onDescription, on) << what;
}

TEST(AccessibleTexts, EnglishAsTheQtWindowWritesIt) {
    expectTexts(englishTexts(), "Year", "One year back", "One year on", "English");
    expectTexts(accessibleTexts(""), "Year", "One year back", "One year on", "no catalogue");
    expectTexts(accessibleTexts("xx"), "Year", "One year back", "One year on", "unknown");
}

TEST(AccessibleTexts, EachLanguageFromItsCatalogue) {
    expectTexts(accessibleTexts("ja"), "年", "前の年", "次の年", "ja");
    expectTexts(accessibleTexts("de"), "Jahr", "Vorheriges Jahr", "Nächstes Jahr", "de");
    expectTexts(accessibleTexts("el"), "Έτος", "Προηγούμενο έτος", "Επόμενο έτος", "el");
    expectTexts(accessibleTexts("ar"), "السنة", "السنة الماضية", "السنة المقبلة", "ar");
    expectTexts(accessibleTexts("zh_TW"), "年", "上一年", "下一年", "zh_TW");
    expectTexts(accessibleTexts("pt_BR"), "Ano", "Ano anterior", "Próximo ano", "pt_BR");
    expectTexts(accessibleTexts("nb"), "År", "Forrige år", "Neste år", "nb");
}

TEST(AccessibleTexts, PersianFromFirefoxsDatePicker) {
    // The last texts to be attested; an unfinished translation, which stays English, is tested
    // on the catalogues of tests/windows/catalogues (windows_catalogues).
    expectTexts(accessibleTexts("fa"), "سال", "سال گذشته", "سال بعدی", "fa");
}

TEST(AccessibleTexts, EveryCatalogueOnceInOrderWithEveryText) {
    const std::span<const Catalogue> all = catalogues();
    ASSERT_GE(all.size(), 38u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Catalogue &c = all[i];
        if (i > 0) {
            EXPECT_LT(all[i - 1].language, c.language);
        }
        EXPECT_FALSE(c.texts.yearBoxName.empty()) << c.language;
        EXPECT_FALSE(c.texts.backDescription.empty()) << c.language;
        EXPECT_FALSE(c.texts.onDescription.empty()) << c.language;
        // Each description differs from the other, as the buttons do.
        EXPECT_NE(c.texts.backDescription, c.texts.onDescription) << c.language;
    }
}

TEST(AccessibleTexts, TheUsersLanguagesChooseTheCatalogue) {
    const auto forUser = [](std::vector<std::string> languages) -> const AccessibleTexts & {
        return accessibleTextsFor(languages);
    };
    expectTexts(forUser({"ja-JP"}), "年", "前の年", "次の年", "ja-JP");
    expectTexts(forUser({"de-CH", "ja-JP"}), "Jahr", "Vorheriges Jahr", "Nächstes Jahr", "de-CH");
    expectTexts(forUser({"en-US", "ja-JP"}), "Year", "One year back", "One year on", "en-US");
    expectTexts(forUser({}), "Year", "One year back", "One year on", "none");
}

} // namespace
} // namespace obrin::win32

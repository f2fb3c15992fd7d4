/*
 * Looks up the screen-reader texts of a language among the built-in catalogues, English when none
 * matches exactly, and for a user's languages lets catalogueFor choose among the catalogues'
 * names.
 */
#include "AccessibleTexts.h"

#include "UiLanguage.h"

#include <algorithm>
#include <vector>

namespace obrin::win32 {

const AccessibleTexts &accessibleTexts(std::string_view language) {
    const std::span<const Catalogue> all = catalogues();
    const auto found = std::find_if(
        all.begin(), all.end(), [language](const Catalogue &c) { return c.language == language; });
    // Only an exact match counts: "pt" does not find "pt_BR".
    return found == all.end() ? englishTexts() : found->texts;
}

const AccessibleTexts &accessibleTextsFor(std::span<const std::string> languages) {
    // The names keep the order of catalogues().
    std::vector<std::string_view> names;
    for (const Catalogue &c : catalogues()) {
        names.push_back(c.language);
    }
    return accessibleTexts(catalogueFor(languages, names));
}

} // namespace obrin::win32

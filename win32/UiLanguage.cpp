#include "UiLanguage.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace obrin::win32 {

namespace {

// The parts of a language tag that choose a catalogue.
struct Tag {
    std::string language; // "pt", lower case
    std::string script;   // "Hant", or empty
    std::string region;   // "BR" or "419", or empty
};

bool allOf(std::string_view text, int (*test)(int)) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [test](char c) { return test(c) != 0; });
}

int isAsciiAlpha(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int isAsciiDigit(int c) {
    return c >= '0' && c <= '9';
}

char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char toUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), toLower);
    return out;
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), toUpper);
    return out;
}

// "hant": "Hant", as scripts are written.
std::string titleCase(std::string_view text) {
    std::string out = lowerCase(text);
    out[0] = toUpper(out[0]);
    return out;
}

// "zh-Hant-TW", "pt_BR" or "ca-ES-valencia"; a POSIX name's ".UTF-8" or "@latin" is no part of
// it. Variants and extensions choose nothing.
std::optional<Tag> parse(std::string_view text) {
    text = text.substr(0, text.find_first_of(".@"));
    Tag tag;
    std::size_t start = 0;
    for (bool first = true; start <= text.size(); first = false) {
        const std::size_t end = std::min(text.find_first_of("-_", start), text.size());
        const std::string_view part = text.substr(start, end - start);
        start = end + 1;
        if (first) {
            if (part.size() < 2 || part.size() > 3 || !allOf(part, isAsciiAlpha)) {
                return std::nullopt;
            }
            tag.language = lowerCase(part);
        } else if (part.size() == 1) {
            break; // an extension, or private use: the rest belongs to it
        } else if (part.size() == 4 && allOf(part, isAsciiAlpha) && tag.script.empty() &&
                   tag.region.empty()) {
            tag.script = titleCase(part);
        } else if (((part.size() == 2 && allOf(part, isAsciiAlpha)) ||
                    (part.size() == 3 && allOf(part, isAsciiDigit))) &&
                   tag.region.empty()) {
            tag.region = upperCase(part);
        }
    }
    return tag;
}

// The catalogues a tag could be read in, the closest first.
std::vector<std::string> candidates(const Tag &tag) {
    const std::string language = tag.language == "no" ? "nb" : tag.language;
    if (language == "zh") {
        const bool traditional = tag.script == "Hant" ||
                                 (tag.script.empty() &&
                                  (tag.region == "TW" || tag.region == "HK" || tag.region == "MO"));
        return {traditional ? "zh_TW" : "zh_CN"};
    }
    // A language alone reads the catalogue named for it ("pt" is Portugal's, as on Linux); a
    // region reads its own catalogue first (pt_BR), then its language's.
    if (tag.region.empty()) {
        return {language};
    }
    return {language + "_" + tag.region, language};
}

} // namespace

std::string_view catalogueFor(std::span<const std::string> languages,
                              std::span<const std::string_view> catalogues) {
    for (const std::string &text : languages) {
        const std::optional<Tag> tag = parse(text);
        if (!tag) {
            continue;
        }
        // English is the language the texts are written in: a user who puts it before another
        // language reads English, not the second language.
        if (tag->language == "en") {
            return {};
        }
        for (const std::string &name : candidates(*tag)) {
            const auto found = std::find(catalogues.begin(), catalogues.end(), name);
            if (found != catalogues.end()) {
                return *found;
            }
        }
    }
    return {};
}

} // namespace obrin::win32

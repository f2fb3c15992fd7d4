/*
 * Checks that toUtf16 and toUtf8 convert between UTF-8 and UTF-16: each parameter pair must
 * convert both ways, and a malformed unit becomes U+FFFD while the text around it is kept.
 */
#include "win32/Utf16.h"

#include <gtest/gtest.h>

namespace obrin::win32 {
namespace {

struct Case {
    const char *utf8;
    const wchar_t *utf16;
};

class Utf16 : public ::testing::TestWithParam<Case> {};

TEST_P(Utf16, RoundTrips) {
    EXPECT_EQ(toUtf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(toUtf8(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf16,
                         ::testing::Values(Case{"", L""}, Case{"2004", L"2004"},
                                           Case{"ＭＳ Ｐゴシック", L"ＭＳ Ｐゴシック"},
                                           Case{"'x' は整数ではありません.",
                                                L"'x' は整数ではありません."},
                                           Case{"\xF0\x9F\x93\x85", L"\U0001F4C5"}));

TEST(Utf16Text, BrokenInputIsReplacedNotCut) {
    // The literal is split so that \xFF does not absorb the hex digit b; \xFF never appears in
    // valid UTF-8.
    EXPECT_EQ(toUtf16("a\xFF"
                      "b"),
              L"a\uFFFDb");
    // D800 is a high surrogate with no low surrogate after it.
    EXPECT_EQ(toUtf8(std::wstring(L"a\xD800"
                                  L"b")),
              "a\xEF\xBF\xBD"
              "b");
}

} // namespace
} // namespace obrin::win32

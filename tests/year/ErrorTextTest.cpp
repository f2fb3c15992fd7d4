/*
 * Checks errorBoxText: a full stop is appended only when the message's last character sorts after
 * '.', so "Why?" gains one, "Stop!" and "Done." do not, and "" stays empty.
 */
#include "year/ErrorText.h"

#include <gtest/gtest.h>

TEST(ErrorText, AddsAFullStopAfterAnythingThatSortsAfterIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"'abc' は整数ではありません", "'abc' は整数ではありません."},
        {"", ""},
        {"Done.", "Done."},
        {"Why?", "Why?."},  // '?' sorts after '.'
        {"Stop!", "Stop!"}, // '!' sorts before '.'
        {"a-", "a-"},
        {"x", "x."},
        {"5", "5."},
        {"end/", "end/."},
    };
    for (const auto &[message, text] : cases) {
        EXPECT_EQ(obrin::errorBoxText(message), text) << message;
    }
}

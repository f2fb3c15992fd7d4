/*
 * Checks the runtime's number conversions against fixed cases: StrToInt returns each listed value
 * or throws EConvertError, StrToIntDef returns that value or its default, and IntToStr's decimal
 * text reads back through StrToInt to the same number.
 */
#include "runtime/Conversions.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

using namespace obrin::runtime;

namespace {

struct StrToIntCase {
    std::string text;
    std::optional<std::int32_t> value; // nullopt: not a whole number
};

// Rows at the limits pin 32 bits in both bases: "2147483648" is one past INT32_MAX and fails,
// while "-$80000000" reaches INT32_MIN exactly; the last two rows show that 32767 characters are
// read by their digits, not refused by length.
const StrToIntCase kStrToIntCases[] = {
    {"2004", 2004},
    {" 2004", 2004},
    {"   7", 7},
    {"2004 ", std::nullopt},
    {"+7", 7},
    {"-0", 0},
    {"-5", -5},
    {"0002004", 2004},
    {"$7D4", 2004},
    {"$7d4", 2004},
    {"-$10", -16},
    {"$", std::nullopt},
    {"$7G", std::nullopt},
    {"7D4", std::nullopt},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"-", std::nullopt},
    {"+-7", std::nullopt},
    {"--7", std::nullopt},
    {"- 7", std::nullopt},
    {"20x4", std::nullopt},
    {"\t2004", std::nullopt},
    {"2147483647", INT32_MAX},
    {"2147483648", std::nullopt},
    {"-2147483648", INT32_MIN},
    {"-2147483649", std::nullopt},
    {"$7FFFFFFF", INT32_MAX},
    {"$80000000", std::nullopt},
    {"-$80000000", INT32_MIN},
    {"99999999999999999999", std::nullopt},
    {"\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x90\xEF\xBC\x94", std::nullopt}, // full-width 2004
    {std::string("20\0"
                 "04",
                 5),
     std::nullopt},
    {std::string(32766, '0') + "7", 7},
    {std::string(32767, '9'), std::nullopt},
};

} // namespace

TEST(StrToInt, ReadsOnlyWholeNumbersThatFitIn32Bits) {
    for (const auto &c : kStrToIntCases) {
        // Cut to 40 characters so the long rows do not flood the failure log.
        SCOPED_TRACE("text: '" + c.text.substr(0, 40) + "'");
        if (c.value) {
            EXPECT_EQ(StrToInt(c.text), *c.value);
            EXPECT_EQ(StrToIntDef(c.text, 1000), *c.value);
        } else {
            EXPECT_THROW(StrToInt(c.text), EConvertError);
            EXPECT_EQ(StrToIntDef(c.text, 1000), 1000);
            // A second, negative default shows the result is the argument passed, not a fixed
            // fallback.
            EXPECT_EQ(StrToIntDef(c.text, -3), -3);
        }
    }
}

TEST(StrToInt, ErrorNamesTheWholeText) {
    using namespace std::string_literals;
    // The text with an embedded NUL checks that the message quotes the whole string, not only the
    // part before the NUL.
    for (const std::string &text : {"abc"s, ""s, " 20x4 "s, "-"s, "20\0 04"s}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError &e) {
            EXPECT_EQ(std::string(e.message()), "'" + text + "' は整数ではありません");
        }
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    const std::pair<std::int32_t, const char *> cases[] = {
        {0, "0"},
        {7, "7"},
        {-1, "-1"},
        {2004, "2004"},
        {1000000, "1000000"},
        {INT32_MAX, "2147483647"},
        {INT32_MIN, "-2147483648"},
    };
    for (const auto &[value, text] : cases) {
        EXPECT_EQ(IntToStr(value), text);
        // Reading back covers INT32_MIN too, whose digits alone would overflow a positive 32-bit
        // value.
        EXPECT_EQ(StrToInt(IntToStr(value)), value);
    }
}

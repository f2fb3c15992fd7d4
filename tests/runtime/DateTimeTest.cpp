#include "runtime/DateTime.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

using namespace obrin::runtime;

namespace {

struct Day {
    std::uint16_t year, month, day;
};

void expectDecodes(TDate date, Day expected) {
    Day got{};
    DecodeDate(date, got.year, got.month, got.day);
    EXPECT_EQ(got.year, expected.year) << date;
    EXPECT_EQ(got.month, expected.month) << date;
    EXPECT_EQ(got.day, expected.day) << date;
}

} // namespace

TEST(EncodeDate, CountsDaysFromTheEndOf1899) {
    const std::pair<Day, TDate> cases[] = {
        {{1899, 12, 30}, 0},  {{1899, 12, 31}, 1},       {{1900, 1, 1}, 2},
        {{1900, 3, 1}, 61},   {{2000, 1, 1}, 36526},     {{2004, 1, 1}, 37987},
        {{1, 1, 1}, -693593}, {{9999, 12, 31}, 2958465}, {{1752, 9, 14}, -53797},
    };
    for (const auto &[d, expected] : cases) {
        EXPECT_EQ(EncodeDate(d.year, d.month, d.day), expected);
        expectDecodes(expected, d);
    }
}

TEST(EncodeDate, RefusesDaysThatDoNotExist) {
    const Day cases[] = {{0, 1, 1},     {10000, 1, 1}, {2004, 0, 1},    {2004, 13, 1},
                         {2004, 1, 0},  {2004, 1, 32}, {2001, 2, 29},   {1900, 2, 29},
                         {2004, 4, 31}, {65535, 1, 1}, {2004, 65535, 1}};
    for (const auto &d : cases) {
        try {
            EncodeDate(d.year, d.month, d.day);
            ADD_FAILURE() << d.year << "-" << d.month << "-" << d.day << " was accepted";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.message(), "日付に変換できない値が渡されました");
        }
    }
    EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
    EXPECT_NO_THROW(EncodeDate(2004, 2, 29));
}

TEST(DecodeDate, IsTheInverseOfEncodeDateOnEveryDay) {
    TDate expected = EncodeDate(1, 1, 1);
    for (std::uint16_t y = 1; y <= 9999; ++y) {
        for (std::uint16_t m = 1; m <= 12; ++m) {
            for (std::uint16_t d = 1; d <= DaysInMonth(y, m); ++d) {
                const TDate date = EncodeDate(y, m, d);
                ASSERT_EQ(date, expected) << y << "-" << m << "-" << d;
                std::uint16_t yy = 0, mm = 0, dd = 0;
                DecodeDate(date, yy, mm, dd);
                ASSERT_TRUE(yy == y && mm == m && dd == d) << y << "-" << m << "-" << d;
                expected += 1;
            }
        }
    }
}

TEST(DecodeDate, IgnoresTheTimeOfDayAndRejectsWhatIsOutOfRange) {
    expectDecodes(36526.75, {2000, 1, 1});
    expectDecodes(-1.5, {1899, 12, 29}); // the fraction of a negative date is still a time
    expectDecodes(-693594, {0, 0, 0});
    expectDecodes(2958466, {0, 0, 0});
    expectDecodes(std::numeric_limits<double>::quiet_NaN(), {0, 0, 0});
    expectDecodes(std::numeric_limits<double>::infinity(), {0, 0, 0});
}

TEST(Date, IsTodayOnTheLocalClockWithNoTimeOfDay) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    const TDate today = Date();
    EXPECT_EQ(today, std::trunc(today));
    Day got{};
    DecodeDate(today, got.year, got.month, got.day);
    // Tolerates the run crossing midnight between the two readings.
    const TDate expected = EncodeDate(static_cast<std::uint16_t>(local.tm_year + 1900),
                                      static_cast<std::uint16_t>(local.tm_mon + 1),
                                      static_cast<std::uint16_t>(local.tm_mday));
    EXPECT_TRUE(today == expected || today == expected + 1);
}

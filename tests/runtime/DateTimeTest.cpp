#include "runtime/DateTime.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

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

namespace {

// A fixed zone, spelt for the C run-time in use, and how far it is ahead of UTC.
struct Zone {
    const char *tz;
    int hoursAheadOfUtc;
};

// Sets the process's zone for as long as it lives, then puts the one before back.
class ZoneForTheTest {
public:
    explicit ZoneForTheTest(const char *tz) {
        if (const char *old = std::getenv("TZ")) {
            old_ = old;
        }
        set(tz);
    }
    ~ZoneForTheTest() { set(old_ ? old_->c_str() : nullptr); }
    ZoneForTheTest(const ZoneForTheTest &) = delete;
    ZoneForTheTest &operator=(const ZoneForTheTest &) = delete;

private:
    static void set(const char *tz) {
#ifdef _WIN32
        _putenv_s("TZ", tz ? tz : "");
        _tzset();
#else
        if (tz) {
            setenv("TZ", tz, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
#endif
    }
    std::optional<std::string> old_;
};

// The day on the UTC calendar at `t` plus `hours`, worked out without the local clock.
TDate dayAt(std::time_t t, int hours) {
    const std::time_t shifted = t + std::time_t{hours} * 3600;
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &shifted);
#else
    gmtime_r(&shifted, &utc);
#endif
    return EncodeDate(static_cast<std::uint16_t>(utc.tm_year + 1900),
                      static_cast<std::uint16_t>(utc.tm_mon + 1),
                      static_cast<std::uint16_t>(utc.tm_mday));
}

} // namespace

// Two zones far from UTC on either side: at any hour of the day at least one of them is on
// another day than UTC, so a date taken from UTC instead of the local clock shows.
TEST(Date, IsTodayOnTheLocalClockWithNoTimeOfDay) {
#ifdef _WIN32
    // The C run-time's form: name, then the hours to add to local time to get UTC.
    const Zone zones[] = {{"OBR-14", 14}, {"OBR+12", -12}};
#else
    // POSIX's form, which needs no zone files: the same sign as on Windows.
    const Zone zones[] = {{"<+14>-14", 14}, {"<-12>+12", -12}};
#endif
    for (const Zone &zone : zones) {
        ZoneForTheTest inZone(zone.tz);
        const std::time_t before = std::time(nullptr);
        const TDate today = Date();
        const std::time_t after = std::time(nullptr);
        EXPECT_EQ(today, std::trunc(today)) << zone.tz;
        // Either reading: the run may cross midnight in between.
        EXPECT_TRUE(today == dayAt(before, zone.hoursAheadOfUtc) ||
                    today == dayAt(after, zone.hoursAheadOfUtc))
            << zone.tz << ": " << today << ", expected " << dayAt(before, zone.hoursAheadOfUtc);
    }
}

/*
 * Tests YearLogic directly against fake ports: a year box whose change event runs Edit1Change,
 * twelve calendars, a clock and a beep. Most tests start the logic on a known year with startOn,
 * clear what start-up recorded with forget, then type into the box or call a handler. They check
 * the box text, the texts written to it, how often each calendar was set and how many beeps
 * sounded.
 */
#include "FakePorts.h"

#include "runtime/Exceptions.h"
#include "year/YearLogic.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

using namespace obrin;
using namespace obrin::testing;

namespace {

// The year box, twelve calendars, clock and beep wired to one YearLogic, as the window wires
// them.
class YearLogicTest : public ::testing::Test {
protected:
    // Wired as the window wires it, so every setText or type on the box runs Edit1Change unless
    // onChange is cleared first.
    YearLogicTest() {
        box.onChange = [this] { logic.Edit1Change(); };
    }

    // Lists the fakes in month order, January first, so calendar m-1 is the one expectShows checks
    // against month m.
    static YearLogic::Calendars refs(std::array<FakeCalendar, 12> &cals) {
        return {cals[0], cals[1], cals[2], cals[3], cals[4],  cals[5],
                cals[6], cals[7], cals[8], cals[9], cals[10], cals[11]};
    }

    // Starts the window on `year` and forgets what start-up recorded.
    void startOn(std::uint16_t year) {
        // Only the year of today's date is checked afterwards; mid-June keeps the date away from
        // the year's ends.
        clock.date = runtime::EncodeDate(year, 6, 15);
        logic.FormCreate();
        // Counts after this reflect only what the test itself does.
        forget();
    }
    // Clears the records only; the box text, the calendars' dates and the current year stay as
    // they are.
    void forget() {
        box.writes.clear();
        beep.count = 0;
        for (auto &c : cals) {
            c.sets = 0;
        }
    }

    // A year is shown only when currentYear agrees and every calendar sits on the first of its own
    // month.
    void expectShows(std::uint16_t year) {
        EXPECT_EQ(logic.currentYear(), year);
        for (std::uint16_t m = 1; m <= 12; ++m) {
            EXPECT_EQ(cals[m - 1].date, runtime::EncodeDate(year, m, 1)) << "Cal" << m;
        }
    }
    // Zero means no calendar was moved.
    int totalSets() const {
        int n = 0;
        for (const auto &c : cals) {
            n += c.sets;
        }
        return n;
    }

    FakeYearBox box;
    std::array<FakeCalendar, 12> cals;
    FakeClock clock;
    FakeBeep beep;
    // Declared last: members are built in declaration order, so the box, calendars, clock and beep
    // exist before the logic is given them.
    YearLogic logic{box, refs(cals), clock, beep};
};

TEST_F(YearLogicTest, StartUpShowsTodaysYearOnceOrTwice) {
    // The box holds "2001" from the window's design, so any other year first runs ShowYear
    // through the change event, then again directly.
    const struct {
        std::uint16_t year;
        // How many times each calendar is set during FormCreate.
        int showYearRuns;
    } cases[] = {{2001, 1}, {2026, 2}, {9999, 2}, {1752, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.year);
        // Fresh fakes per case, so each start-up begins from the box's initial text and zero
        // counts; only the clock is shared.
        FakeYearBox startBox;
        std::array<FakeCalendar, 12> startCals;
        FakeBeep startBeep;
        YearLogic start{startBox, refs(startCals), clock, startBeep};
        // Wired before FormCreate, so writing today's year into the box runs the change event.
        startBox.onChange = [&] { start.Edit1Change(); };
        clock.date = runtime::EncodeDate(c.year, 3, 31);

        start.FormCreate();

        EXPECT_EQ(startBox.text(), std::to_string(c.year));
        EXPECT_EQ(start.currentYear(), c.year);
        EXPECT_EQ(startBeep.count, 0);
        for (std::uint16_t m = 1; m <= 12; ++m) {
            EXPECT_EQ(startCals[m - 1].date, runtime::EncodeDate(c.year, m, 1));
            EXPECT_EQ(startCals[m - 1].sets, c.showYearRuns);
        }
    }
}

// Text with a leading space or a $ prefix is accepted and left as typed, a trailing space is not,
// and any number above 9999, however large, is written back as "9999".
TEST_F(YearLogicTest, ShowYearReadsTheBoxAndLimitsTo9999) {
    const struct {
        const char *text;
        std::optional<std::uint16_t> shown; // nullopt: one beep, nothing changes
        const char *boxAfter;
    } cases[] = {
        {"2004", 2004, "2004"},         {" 2004", 2004, " 2004"},
        {"$7D4", 2004, "$7D4"},         {"9999", 9999, "9999"},
        {"1000", 1000, "1000"},         {"10000", 9999, "9999"},
        {"75000", 9999, "9999"},        {"2147483647", 9999, "9999"},
        {"$FFFF", 9999, "9999"}, // 65535 would wrap to a small year if narrowed first
        {"20x4", std::nullopt, "20x4"}, {"2004 ", std::nullopt, "2004 "},
        {"", std::nullopt, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        startOn(2026);
        box.onChange = nullptr; // set the text without its event, then run ShowYear alone
        box.setText(c.text);
        box.onChange = [this] { logic.Edit1Change(); };
        // Cleared after setText, so writes holds only what ShowYear itself writes.
        forget();

        logic.ShowYear();

        EXPECT_EQ(box.text(), c.boxAfter);
        if (c.shown) {
            EXPECT_EQ(beep.count, 0);
            expectShows(*c.shown);
        } else {
            EXPECT_EQ(beep.count, 1);
            // A rejected text moves no calendar and keeps 2026 as the current year.
            EXPECT_EQ(totalSets(), 0);
            expectShows(2026);
        }
    }
}

TEST_F(YearLogicTest, LimitingTo9999RunsShowYearNestedThenFinishes) {
    startOn(2026);
    box.type("10000");
    // The typed text, then the capped one; writing "9999" fires the change event inside the outer
    // ShowYear run.
    EXPECT_EQ(box.writes, (std::vector<std::string>{"10000", "9999"}));
    EXPECT_EQ(box.text(), "9999");
    expectShows(9999);
    // The nested run for "9999" and the outer run both set every calendar.
    for (const auto &c : cals) {
        EXPECT_EQ(c.sets, 2);
    }
    EXPECT_EQ(beep.count, 0);
}

// No forget between steps, so the beep count is a running total: only "-" and "a" beep, while the
// empty text and numbers below 1000 leave the calendars on the last year shown.
TEST_F(YearLogicTest, TypingFollowsOnlyYearsOf1000AndMore) {
    startOn(2026);
    const struct {
        const char *text;
        std::uint16_t shown;
        int beeps;
    } steps[] = {
        {"2", 2026, 0},     {"20", 2026, 0},  {"200", 2026, 0}, {"2004", 2004, 0},
        {"20045", 9999, 0}, {"", 9999, 0},    {"-", 9999, 1},   {"-5", 9999, 1},
        {"0", 9999, 1},     {"999", 9999, 1}, {"a", 9999, 2},   {"1000", 1000, 2},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.text);
        box.type(s.text);
        expectShows(s.shown);
        EXPECT_EQ(beep.count, s.beeps);
    }
    EXPECT_EQ(box.text(), "1000");
}

TEST_F(YearLogicTest, StepButtonsCrossThe1000Edge) {
    startOn(2026);
    box.type("1000");
    forget();

    // Below 1000 only the text changes; the calendars stay on 1000 and none is set.
    logic.Button1Click();
    EXPECT_EQ(box.text(), "999");
    logic.Button1Click();
    EXPECT_EQ(box.text(), "998");
    EXPECT_EQ(totalSets(), 0);
    expectShows(1000);

    logic.Button2Click();
    logic.Button2Click();
    EXPECT_EQ(box.text(), "1000");
    // The second click reaches 1000 again and sets each calendar once.
    EXPECT_EQ(totalSets(), 12);
    logic.Button2Click();
    EXPECT_EQ(box.text(), "1001");
    expectShows(1001);
    EXPECT_EQ(beep.count, 0);
}

TEST_F(YearLogicTest, PlusOn9999WritesBack9999) {
    startOn(9999);
    logic.Button2Click();
    // The step writes 10000, and its change event caps that to 9999.
    EXPECT_EQ(box.writes, (std::vector<std::string>{"10000", "9999"}));
    expectShows(9999);
}

TEST_F(YearLogicTest, StepsWrapAroundThe32BitRange) {
    startOn(2026);
    box.onChange = nullptr;
    box.setText("2147483647");
    box.onChange = [this] { logic.Edit1Change(); };
    forget();

    // Adding one to the largest 32-bit number gives the smallest.
    logic.Button2Click(); // below 1000: nothing but the text changes
    EXPECT_EQ(box.text(), "-2147483648");
    expectShows(2026);
    EXPECT_EQ(totalSets(), 0);

    logic.Button1Click(); // back to the largest number, which shows as 9999
    // The third write is the cap applied by the change event for 2147483647.
    EXPECT_EQ(box.writes, (std::vector<std::string>{"-2147483648", "2147483647", "9999"}));
    expectShows(9999);
    EXPECT_EQ(beep.count, 0);
}

TEST_F(YearLogicTest, StepOnTextThatIsNoNumberThrowsAndWritesNothing) {
    for (const char *text : {"abc", "", "20x4", "2004 "}) {
        SCOPED_TRACE(text);
        startOn(2026);
        box.type(text);
        // Cleared after typing, so an empty writes list shows that neither handler wrote.
        forget();
        for (auto handler : {&YearLogic::Button1Click, &YearLogic::Button2Click}) {
            try {
                (logic.*handler)();
                ADD_FAILURE() << "no error";
            } catch (const runtime::EConvertError &e) {
                EXPECT_EQ(std::string(e.message()),
                          std::string("'") + text + "' は整数ではありません");
            }
        }
        EXPECT_EQ(box.text(), text);
        EXPECT_TRUE(box.writes.empty());
        EXPECT_EQ(totalSets(), 0);
        EXPECT_EQ(beep.count, 0);
    }
}

TEST_F(YearLogicTest, FourKeysStepWhateverModifiersAreHeld) {
    const ShiftState anyMods[] = {ShiftState::None, ShiftState::Shift, ShiftState::Ctrl,
                                  ShiftState::Alt, ShiftState::Shift | ShiftState::Ctrl};
    const struct {
        VirtualKey key;
        const char *boxAfter;
        // A key that steps comes back as 0; any other comes back unchanged, the lowercase 'u'
        // among them, whatever modifiers are held.
        VirtualKey keyAfter;
    } cases[] = {
        {vk::Up, "2005", 0}, {vk::U, "2005", 0}, {vk::Down, "2003", 0},
        {vk::D, "2003", 0},  {37, "2004", 37},   {39, "2004", 39},
        {65, "2004", 65},    {'u', "2004", 'u'}, {0, "2004", 0},
    };
    for (const auto shift : anyMods) {
        for (const auto &c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "key " << c.key << " shift " << static_cast<int>(shift));
            startOn(2004);
            VirtualKey key = c.key;
            logic.Edit1KeyUp(key, shift);
            EXPECT_EQ(key, c.keyAfter);
            EXPECT_EQ(box.text(), c.boxAfter);
            expectShows(static_cast<std::uint16_t>(std::stoi(c.boxAfter)));
        }
    }
}

TEST_F(YearLogicTest, StepKeyOnTextThatIsNoNumberThrowsAndKeepsTheKey) {
    startOn(2004);
    box.type("abc");
    VirtualKey key = vk::Up;
    EXPECT_THROW(logic.Edit1KeyUp(key, ShiftState::None), runtime::EConvertError);
    // The key is left unchanged when the step throws.
    EXPECT_EQ(key, vk::Up);
    EXPECT_EQ(box.text(), "abc");
}

TEST_F(YearLogicTest, CalendarRefusingPartWayLeavesEarlierMonthsMoved) {
    startOn(2004);
    // The sixth calendar cannot show dates before 1 June 1800.
    cals[5].lowest = runtime::EncodeDate(1800, 6, 1);

    box.type("1500");

    // One beep for the refusal, yet currentYear already reads 1500 while months six to twelve
    // still show 2004.
    EXPECT_EQ(beep.count, 1);
    EXPECT_EQ(logic.currentYear(), 1500);
    for (std::uint16_t m = 1; m <= 12; ++m) {
        const std::uint16_t year = m < 6 ? 1500 : 2004;
        EXPECT_EQ(cals[m - 1].date, runtime::EncodeDate(year, m, 1)) << "Cal" << m;
    }
}

TEST_F(YearLogicTest, CalendarRefusingJanuaryChangesNoCalendar) {
    startOn(2004);
    for (auto &c : cals) {
        // January 1752 lies before this date, so the very first calendar refuses and none moves.
        c.lowest = runtime::EncodeDate(1752, 9, 14);
    }
    box.type("1752");
    EXPECT_EQ(beep.count, 1);
    EXPECT_EQ(totalSets(), 0);
    EXPECT_EQ(cals[0].date, runtime::EncodeDate(2004, 1, 1));

    // A year every calendar can show is shown in full, with no further beep.
    box.type("1753");
    EXPECT_EQ(beep.count, 1);
    expectShows(1753);
}

} // namespace

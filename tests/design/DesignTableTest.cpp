/*
 * Checks the fixed design of the window against its figures: the frame around the client area, the
 * names, the place, text, kind and font of each component, the tab order within each parent, the
 * twelve calendars' grid, the fonts and the calendar colours. Components are looked up by name
 * through findComponent, and siblings are listed per parent by inTabOrder. anchoredPanelPlace is
 * checked as a function of the client size, alone and with an explicit designed panel and client.
 */
#include "design/DesignTable.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace obrin::design {
namespace {

TEST(DesignTable, WindowFrameHoldsTheDesignedClientArea) {
    // 4-pixel sizing borders and an 18-pixel caption around the client area.
    EXPECT_EQ(kFormOuterSize.width, kFormClientSize.width + 2 * 4);
    // The width takes only the two sizing borders; the height also takes the caption.
    EXPECT_EQ(kFormOuterSize.height, kFormClientSize.height + 2 * 4 + 18);
    EXPECT_EQ(kFormPlace, (Point{6, 80}));
    EXPECT_EQ(kFormCaption, "Obrin");
}

TEST(DesignTable, WindowAndApplicationNames) {
    EXPECT_EQ(kFormName, "Form1");
    EXPECT_EQ(kApplicationTitle, "Obrin");
    EXPECT_EQ(kFormColour, kButtonFaceColour);
}

TEST(DesignTable, TopRowAndPanel) {
    const struct {
        std::string_view name;
        Kind kind;
        Rect place;
        std::string_view text;
        const Font *font;
    } cases[] = {
        {"Edit1", Kind::YearBox, {88, 0, 69, 35}, "2001", &kTopRowFont},
        {"Button1", Kind::Button, {44, 0, 45, 33}, "-", &kTopRowFont},
        {"Button2", Kind::Button, {156, 0, 45, 33}, "+", &kTopRowFont},
        {"Panel1", Kind::Panel, {0, 36, 1002, 297}, "Panel1", nullptr},
    };
    // Every component in the table hangs directly in the window, so each case also checks the
    // parent.
    for (const auto &c : cases) {
        const Component *component = findComponent(c.name);
        ASSERT_NE(component, nullptr) << c.name;
        EXPECT_EQ(component->kind, c.kind) << c.name;
        EXPECT_EQ(component->parent, kFormName) << c.name;
        EXPECT_EQ(component->place, c.place) << c.name;
        EXPECT_EQ(component->text, c.text) << c.name;
        EXPECT_EQ(component->font, c.font) << c.name;
    }
    EXPECT_EQ(kPanelBevelWidth, 1);
    EXPECT_EQ(kPanelColour, kFormColour);
}

TEST(DesignTable, TopRowOverlapsByOnePixelEachSide) {
    const Rect minus = findComponent("Button1")->place;
    const Rect box = findComponent("Edit1")->place;
    const Rect plus = findComponent("Button2")->place;
    // Each result of 1 is a one-pixel overlap. By the case table, Button1 ends at 44 + 45 = 89 and
    // Edit1 starts at 88. Edit1 ends at 88 + 69 = 157 and Button2 starts at 156.
    EXPECT_EQ(minus.right() - box.left, 1);
    EXPECT_EQ(box.right() - plus.left, 1);
}

// Turns inTabOrder's component pointers into names, so whole lists compare in one expectation.
std::vector<std::string_view> namesInTabOrder(std::string_view parent) {
    std::vector<std::string_view> names;
    for (const Component *c : inTabOrder(parent)) {
        names.push_back(c->name);
    }
    return names;
}

TEST(DesignTable, TabOrderIsBoxPlusMinusAndOnlyTheyAreStops) {
    using Names = std::vector<std::string_view>;
    // "+" (Button2) comes before "-" (Button1), the reverse of their creation order.
    EXPECT_EQ(namesInTabOrder(kFormName), (Names{"Edit1", "Button2", "Button1", "Panel1"}));
    EXPECT_EQ(namesInTabOrder("Panel1"),
              (Names{"Cal1", "Cal2", "Cal3", "Cal4", "Cal5", "Cal6", "Cal7", "Cal8", "Cal9",
                     "Cal10", "Cal11", "Cal12"}));
    // A calendar holds no components, so its list is empty rather than missing.
    EXPECT_TRUE(namesInTabOrder("Cal1").empty());
    for (const Component &c : kComponents) {
        const bool stop = c.name == "Edit1" || c.name == "Button1" || c.name == "Button2";
        // Panel1 and the calendars appear in tab-order lists, but only the box and the two buttons
        // are stops.
        EXPECT_EQ(isTabStop(c.kind), stop) << c.name;
    }
}

struct CalendarCase {
    int month;
    int left;
    int top;
};

class CalendarPlaces : public testing::TestWithParam<CalendarCase> {};

// Each calendar is 162 by 143, in a grid of six columns and two rows. Its tab order is its month
// less one, so Cal1 is 0.
TEST_P(CalendarPlaces, MonthStandsInItsColumnAndRow) {
    const CalendarCase c = GetParam();
    const Component *cal = findComponent("Cal" + std::to_string(c.month));
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->kind, Kind::MonthCalendar);
    EXPECT_EQ(cal->parent, "Panel1");
    EXPECT_EQ(cal->month, c.month);
    EXPECT_EQ(cal->place, (Rect{c.left, c.top, 162, 143}));
    EXPECT_EQ(cal->text, "");
    EXPECT_EQ(cal->font, nullptr); // the window's
    EXPECT_EQ(cal->tabOrder, c.month - 1);
}

INSTANTIATE_TEST_SUITE_P(TwelveMonths, CalendarPlaces,
                         testing::Values(CalendarCase{1, 1, 1}, CalendarCase{2, 168, 1},
                                         CalendarCase{3, 336, 1}, CalendarCase{4, 504, 1},
                                         CalendarCase{5, 672, 1}, CalendarCase{6, 840, 1},
                                         CalendarCase{7, 1, 152}, CalendarCase{8, 168, 152},
                                         CalendarCase{9, 336, 152}, CalendarCase{10, 504, 152},
                                         CalendarCase{11, 672, 152}, CalendarCase{12, 840, 152}));

TEST(DesignTable, FontsAreShiftJisGothic) {
    EXPECT_EQ(kWindowFont.family, "ＭＳ Ｐゴシック");
    EXPECT_EQ(kWindowFont.charset, 128);
    EXPECT_EQ(kWindowFont.height, -12);
    EXPECT_EQ(kTopRowFont.height, -27);
    // pixels() gives the height's magnitude, so -27 gives 27.
    EXPECT_EQ(kTopRowFont.pixels(), 27);
}

// The red, green and blue of an RGB colour of the design, as the form's text gives them.
testing::AssertionResult isRgb(Colour colour, int red, int green, int blue) {
    if (colour.kind != Colour::Kind::Rgb) {
        return testing::AssertionFailure() << "a desktop colour, not an RGB one";
    }
    if (colour.red != red || colour.green != green || colour.blue != blue) {
        return testing::AssertionFailure() << "rgb(" << int(colour.red) << ", " << int(colour.green)
                                           << ", " << int(colour.blue) << ")";
    }
    return testing::AssertionSuccess();
}

TEST(DesignTable, CalendarColours) {
    // Silver is $C0C0C0, navy $000080 (red, green, blue).
    EXPECT_TRUE(isRgb(kCalendarColours.text, 0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(isRgb(kCalendarColours.titleBack, 0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(isRgb(kCalendarColours.titleText, 0x00, 0x00, 0x80));
    EXPECT_TRUE(isRgb(kCalendarColours.monthBack, 0x00, 0x00, 0x00));
    EXPECT_TRUE(isRgb(kCalendarColours.trailingText, 0x00, 0x00, 0x80));
    // The background is the desktop's window colour, so it carries no channel values to compare.
    EXPECT_EQ(kCalendarColours.back.kind, Colour::Kind::Window);
    // Today is ringed in the common control's pure red, which no colour scheme changes.
    EXPECT_TRUE(isRgb(kCalendarColours.todayRing, 255, 0, 0));
    // The desktop variant must keep the same red ring.
    EXPECT_TRUE(isRgb(kDesktopCalendarColours.todayRing, 255, 0, 0));
}

struct AnchorCase {
    Size client;
    Rect panel;
};

class PanelAnchoring : public testing::TestWithParam<AnchorCase> {};

TEST_P(PanelAnchoring, KeepsLeftRightAndBottomDistances) {
    // The panel's width follows the client width less the designed 2-pixel margin. Its height
    // stays 297, and its top moves so that the bottom stays on the client's bottom edge.
    EXPECT_EQ(anchoredPanelPlace(GetParam().client), GetParam().panel);
}

INSTANTIATE_TEST_SUITE_P(
    Resizes, PanelAnchoring,
    testing::Values(AnchorCase{{1004, 333}, {0, 36, 1002, 297}},  // as designed
                    AnchorCase{{1204, 333}, {0, 36, 1202, 297}},  // wider
                    AnchorCase{{1004, 433}, {0, 136, 1002, 297}}, // taller
                    AnchorCase{{1, 100}, {0, -197, 0, 297}}));    // narrower than the margin

TEST(DesignTable, AnchoringAtTwiceTheDensity) {
    // With the panel designed in a 2008 by 666 client, the right margin is 4, so the width is 2208
    // - 4 = 2204. The top is 866 - 594 = 272.
    EXPECT_EQ(anchoredPanelPlace({2208, 866}, {0, 72, 2004, 594}, {2008, 666}),
              (Rect{0, 272, 2204, 594}));
}

} // namespace
} // namespace obrin::design

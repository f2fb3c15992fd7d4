// The year handlers as a front end inherits them: bound to a box and twelve calendars through
// the front end's own adapters, calendar N-1 on month N, whatever component sends the event.

#include "FakePorts.h"

#include "runtime/Exceptions.h"
#include "year/YearForm.h"

#include <gtest/gtest.h>

#include <functional>

using namespace obrin;
using namespace obrin::testing;

namespace {

// Adapters as a front end writes them: made from its control, forwarding to it.
class BoxAdapter final : public YearBoxPort {
public:
    explicit BoxAdapter(FakeYearBox &box) : box_(box) {}
    std::string text() const override { return box_.text(); }
    void setText(const std::string &text) override { box_.setText(text); }

private:
    FakeYearBox &box_;
};

class CalendarAdapter final : public CalendarPort {
public:
    explicit CalendarAdapter(FakeCalendar *calendar) : calendar_(*calendar) {}
    void setDate(runtime::TDate date) override { calendar_.setDate(date); }

private:
    FakeCalendar &calendar_;
};

// A window of fakes, built as the front ends build theirs: controls first, then the binding,
// then the box's change event wired to Edit1Change.
class FakeForm final : public YearForm {
public:
    FakeForm() {
        for (std::size_t i = 0; i < cals.size(); ++i) {
            controls[i] = &cals[i];
        }
    }
    void bind() {
        bindYear<BoxAdapter, CalendarAdapter>(box, controls, clock, beep);
        box.onChange = [this] { Edit1Change(&box); };
    }

    FakeYearBox box;
    std::array<FakeCalendar, 12> cals;
    std::array<FakeCalendar *, 12> controls{};
    FakeClock clock;
    FakeBeep beep;
};

bool showsYear(const FakeForm &form, std::uint16_t year) {
    for (std::uint16_t m = 1; m <= 12; ++m) {
        if (form.cals[m - 1].date != runtime::EncodeDate(year, m, 1)) {
            return false;
        }
    }
    return form.currentYear() == year;
}

TEST(YearForm, BindsCalendarNToMonthNAndStartsOnToday) {
    FakeForm form;
    EXPECT_FALSE(form.yearBound());
    EXPECT_EQ(form.currentYear(), 0);
    form.clock.date = runtime::EncodeDate(2026, 12, 15);
    form.bind();
    EXPECT_TRUE(form.yearBound());

    form.FormCreate(&form);

    EXPECT_EQ(form.box.text(), "2026");
    EXPECT_TRUE(showsYear(form, 2026));
    EXPECT_EQ(form.beep.count, 0);
}

TEST(YearForm, HandlersReachTheYearLogicWhoeverSendsThem) {
    using Handler = std::function<void(FakeForm &, EventSource)>;
    const struct {
        const char *name;
        Handler handler;
        const char *boxAfter;
    } cases[] = {
        {"Button1Click", [](FakeForm &f, EventSource s) { f.Button1Click(s); }, "2025"},
        {"Button2Click", [](FakeForm &f, EventSource s) { f.Button2Click(s); }, "2027"},
        {"Edit1KeyUp Up",
         [](FakeForm &f, EventSource s) {
             VirtualKey key = vk::Up;
             f.Edit1KeyUp(s, key, ShiftState::Ctrl);
             EXPECT_EQ(key, 0) << "the release was used";
         },
         "2027"},
        {"Edit1KeyUp D",
         [](FakeForm &f, EventSource s) {
             VirtualKey key = vk::D;
             f.Edit1KeyUp(s, key, ShiftState::None);
         },
         "2025"},
        {"Edit1Change",
         [](FakeForm &f, EventSource s) {
             f.box.onChange = nullptr; // the text changes; the handler then runs alone
             f.box.type("2004");
             f.Edit1Change(s);
         },
         "2004"},
    };
    int other = 0;
    for (const auto &c : cases) {
        for (const EventSource sender : {EventSource(nullptr), EventSource(&other)}) {
            SCOPED_TRACE(c.name);
            FakeForm form;
            form.bind();
            form.FormCreate(&form);

            c.handler(form, sender);

            EXPECT_EQ(form.box.text(), c.boxAfter);
            EXPECT_TRUE(showsYear(form, static_cast<std::uint16_t>(std::stoi(c.boxAfter))));
            EXPECT_EQ(form.beep.count, 0);
        }
    }
}

TEST(YearForm, StepErrorsLeaveTheHandlersForTheFrontEndsErrorBox) {
    FakeForm form;
    form.bind();
    form.FormCreate(&form);
    form.box.type("abc");
    EXPECT_EQ(form.beep.count, 1);

    EXPECT_THROW(form.Button1Click(&form.box), runtime::EConvertError);
    EXPECT_THROW(form.Button2Click(&form.box), runtime::EConvertError);
    VirtualKey key = vk::Up;
    EXPECT_THROW(form.Edit1KeyUp(&form.box, key, ShiftState::None), runtime::EConvertError);
    EXPECT_EQ(form.box.text(), "abc");
    EXPECT_TRUE(showsYear(form, 2026));
}

} // namespace

/*
 * Forwards each window handler to the year logic, which bind builds once on adapters the form then
 * keeps; logic() asserts that bind ran before any handler.
 */
#include "YearForm.h"

#include <cassert>

namespace obrin {

namespace {

template <std::size_t... Month>
YearLogic::Calendars portsOf(const std::array<std::unique_ptr<CalendarPort>, 12> &calendars,
                             std::index_sequence<Month...>) {
    // The index pack 0 to 11 expands to twelve references, element N-1 for month N, each to an
    // adapter the form owns.
    return {std::ref(*calendars[Month])...};
}

} // namespace

void YearForm::bind(Adapters adapters, const ClockPort &clock, BeepPort &beeper) {
    assert(!logic_ && "the year logic is bound once");
    // Stored before the logic is built, so the references it takes point at adapters that live as
    // long as the form.
    adapters_ = std::move(adapters);
    logic_.emplace(*adapters_.yearBox, portsOf(adapters_.calendars, std::make_index_sequence<12>()),
                   clock, beeper);
}

YearLogic &YearForm::logic() {
    assert(logic_ && "bindYear runs before the first event");
    return *logic_;
}

void YearForm::FormCreate(EventSource /*Sender*/) {
    logic().FormCreate();
}

void YearForm::Edit1Change(EventSource /*Sender*/) {
    logic().Edit1Change();
}

void YearForm::Button1Click(EventSource /*Sender*/) {
    logic().Button1Click();
}

void YearForm::Button2Click(EventSource /*Sender*/) {
    logic().Button2Click();
}

void YearForm::Edit1KeyUp(EventSource /*Sender*/, VirtualKey &Key, ShiftState Shift) {
    logic().Edit1KeyUp(Key, Shift);
}

} // namespace obrin

#pragma once

#include "year/CalendarPort.h"

#include <QDate>

namespace obrin {

class MonthCalendar;

// Lets the year logic set a MonthCalendar's date, refusing what the control cannot show.
class CalendarAdapter final : public CalendarPort {
public:
    explicit CalendarAdapter(MonthCalendar *calendar) : calendar_(*calendar) {}

    void setDate(runtime::TDate date) override;

    // The day a TDate's whole part names; invalid outside the years 1 to 9999.
    static QDate toQDate(runtime::TDate date);

private:
    MonthCalendar &calendar_;
};

} // namespace obrin

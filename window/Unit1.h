#pragma once

#include "CalendarAdapter.h"
#include "YearBoxAdapter.h"
#include "year/KeyCodes.h"
#include "year/YearLogic.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace obrin {

class BeepPort;
class CaptionPanel;
class ClockPort;
class ErrorReporter;
class MonthCalendar;
class MonthLookCache;

// The one window: a year box between "-" and "+" above a panel of twelve month calendars.
// It builds its components from the design, binds their events to the handlers below and
// hands those to the year logic, which decides everything. Creating it runs FormCreate, so the
// window shows today's year from its first paint.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    TForm1(BeepPort &beeper, const ClockPort &clock, ErrorReporter &errors,
           QWidget *parent = nullptr);
    ~TForm1() override;

    // Components, in the order they are created; the window owns them.
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    CaptionPanel *Panel1 = nullptr;
    // Cal1 to Cal12 (their objectNames), children of Panel1: calendar N-1 shows month N.
    const std::array<MonthCalendar *, 12> &calendars() const { return calendars_; }

    // Event handlers. Sender is not used. The step handlers throw runtime::EConvertError on a
    // year box that holds no whole number; the bindings catch it for the error box.
    void FormCreate(QObject *Sender);
    void Edit1Change(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void Edit1KeyUp(QObject *Sender, VirtualKey &Key, ShiftState Shift);

    // The year the calendars show.
    std::uint16_t currentYear() const { return year_->logic.currentYear(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The year logic with its adapters over this window's components.
    struct YearBinding {
        YearBinding(QLineEdit &edit, const std::array<MonthCalendar *, 12> &calendars,
                    const ClockPort &clock, BeepPort &beeper);
        YearBoxAdapter yearBox;
        std::array<CalendarAdapter, 12> calendars;
        YearLogic logic;
    };

    void ShowYear();
    // Gives the year box, as its accessible value, the year the calendars show.
    void offerShownYear();
    void createComponents(const ClockPort &clock);
    void bindEvents();
    // Runs a handler for an event; an error that leaves it goes to the error box instead of
    // through Qt's event dispatch.
    template <typename Handler> void dispatch(Handler &&handler);

    ErrorReporter &errors_;
    std::array<MonthCalendar *, 12> calendars_{};
    // The twelve calendars share one font, size, locale and today, so they share their looks.
    std::shared_ptr<MonthLookCache> lookCache_;
    std::optional<YearBinding> year_;
};

} // namespace obrin

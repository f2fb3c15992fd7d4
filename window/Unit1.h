#pragma once

#include "year/YearForm.h"

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;

namespace obrin {

class BeepPort;
class CaptionPanel;
class ClockPort;
class ErrorReporter;
class MonthCalendar;

namespace design {
struct Component;
}

// The one window: a year box between "-" and "+" above a panel of twelve month calendars.
// It builds its components by walking the design's component table, binds their events to
// the year handlers it inherits (YearForm), and hands what leaves a handler to `errors`.
// Creating it runs FormCreate, so the window shows today's year from its first paint.
class TForm1 : public QWidget, public YearForm {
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

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Every component in its place for the window's size and layout direction.
    void placeComponents();
    // Gives the year box, as its accessible value, the year the calendars show.
    void offerShownYear();
    void createComponents(const ClockPort &clock);
    // One component of the design, with what its kind needs; placed and named by the caller.
    QWidget *createComponent(const design::Component &component, QWidget *parent,
                             const ClockPort &clock);
    MonthCalendar *createCalendar(int month, QWidget *parent, const ClockPort &clock);
    void setTabOrders();
    void bindEvents();
    // Runs a handler for an event; an error that leaves it goes to the error box instead of
    // through Qt's event dispatch.
    template <typename Handler> void dispatch(Handler &&handler);

    ErrorReporter &errors_;
    std::array<MonthCalendar *, 12> calendars_{};
};

} // namespace obrin

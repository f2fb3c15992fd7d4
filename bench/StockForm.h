#pragma once

#include <QWidget>

#include <array>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QPushButton;

namespace obrin::bench {

// The baseline the window is measured against: the same components at the same places and
// sizes, in the same fonts, with twelve stock QCalendarWidget in place of the painted month
// calendars. The year box drives them the way the year logic does: a step rewrites the box,
// and its change sets the first of each month on all twelve.
class StockForm final : public QWidget {
public:
    explicit StockForm(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QFrame *Panel1 = nullptr;
    std::array<QCalendarWidget *, 12> calendars{};

    int year() const { return year_; }

private:
    void showYear();
    void step(int by);

    int year_ = 0;
};

} // namespace obrin::bench

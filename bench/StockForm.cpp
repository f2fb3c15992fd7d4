/*
 * Builds a window of stock Qt widgets from the design's component list: a line edit for the year,
 * buttons, a raised panel and one QCalendarWidget per month. Typing in the edit and both buttons
 * take the same path, because a step rewrites the edit's text and every text change runs showYear,
 * which selects the first of each month of that year in all twelve calendars.
 */
#include "StockForm.h"

#include "calendar/MonthCalendar.h"
#include "design/ComponentWalk.h"
#include "fonts/DesignFonts.h"
#include "window/FormDesign.h"

#include <QCalendarWidget>
#include <QDate>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace obrin::bench {

StockForm::StockForm(QWidget *parent) : QWidget(parent) {
    installFontSubstitutes();
    setWindowTitle(QStringLiteral("Stock calendars"));
    setFont(designFont(design::kWindowFont));
    setBackgroundRole(paletteRole(design::kFormColour));
    setAutoFillBackground(true);

    design::makeComponents<QWidget *>(this, [this](const design::Component &c, QWidget *parent) {
        const QString text = design::toQString(c.text);
        QWidget *component = nullptr;
        switch (c.kind) {
        case design::Kind::YearBox:
            component = Edit1 = new QLineEdit(text, parent);
            break;
        case design::Kind::Button:
            component = new QPushButton(text, parent);
            break;
        case design::Kind::Panel:
            component = Panel1 = new QFrame(parent);
            Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
            Panel1->setLineWidth(design::kPanelBevelWidth);
            Panel1->setAutoFillBackground(true);
            break;
        case design::Kind::MonthCalendar:
            // Months 1 to 12 fill indexes 0 to 11, the order showYear walks.
            component = calendars[std::size_t(c.month - 1)] = new QCalendarWidget(parent);
            break;
        }
        component->setObjectName(design::toQString(c.name));
        if (c.font) {
            component->setFont(designFont(*c.font));
        }
        component->setGeometry(design::toQRect(c.place));
        return component;
    });
    // The buttons are found by object name, so the design must name them Button1 and Button2.
    Button1 = findChild<QPushButton *>(QStringLiteral("Button1"));
    Button2 = findChild<QPushButton *>(QStringLiteral("Button2"));
    // Set before the signals are connected, so this first text runs no showYear; the explicit call
    // below does.
    Edit1->setText(QString::number(QDate::currentDate().year()));

    resize(design::kClientSize);

    connect(Edit1, &QLineEdit::textChanged, this, [this] { showYear(); });
    connect(Button1, &QPushButton::clicked, this, [this] { step(-1); });
    connect(Button2, &QPushButton::clicked, this, [this] { step(+1); });
    showYear();
}

void StockForm::step(int by) {
    Edit1->setText(QString::number(Edit1->text().toInt() + by));
}

void StockForm::showYear() {
    bool ok = false;
    const int typed = Edit1->text().toInt(&ok);
    // Non-numeric text or a year of three digits or fewer leaves the calendars on the last year
    // shown; "20", typed on the way to "2026", changes nothing, and "12345" shows 9999.
    if (!ok || typed <= 999) {
        return;
    }
    year_ = std::min(typed, 9999);
    for (int m = 1; m <= 12; ++m) {
        calendars[std::size_t(m - 1)]->setSelectedDate(QDate(year_, m, 1));
    }
}

} // namespace obrin::bench

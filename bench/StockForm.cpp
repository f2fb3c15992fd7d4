#include "StockForm.h"

#include "window/FormDesign.h"
#include "window/FormFonts.h"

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
    setFont(designFont(design::kWindowFontPixels));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    const QFont topRowFont = designFont(design::kTopRowFontPixels);
    Edit1 = new QLineEdit(QString::number(QDate::currentDate().year()), this);
    Button1 = new QPushButton(QStringLiteral("-"), this);
    Button2 = new QPushButton(QStringLiteral("+"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Button1),
                       static_cast<QWidget *>(Button2)}) {
        w->setFont(topRowFont);
    }

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);

    for (std::size_t i = 0; i < calendars.size(); ++i) {
        calendars[i] = new QCalendarWidget(Panel1);
        calendars[i]->setObjectName(QStringLiteral("Cal%1").arg(i + 1));
    }

    design::applyDesignedPlaces(*this);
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
    if (!ok || typed <= 999) {
        return;
    }
    year_ = std::min(typed, 9999);
    for (int m = 1; m <= 12; ++m) {
        calendars[std::size_t(m - 1)]->setSelectedDate(QDate(year_, m, 1));
    }
}

} // namespace obrin::bench

#include "Unit1.h"

#include "CalendarAdapter.h"
#include "CaptionPanel.h"
#include "ErrorReporter.h"
#include "FormDesign.h"
#include "SingleLineEdit.h"
#include "StepKeyFilter.h"
#include "YearBoxAdapter.h"
#include "accessibility/TextAccessibility.h"
#include "calendar/MonthCalendar.h"
#include "design/ComponentWalk.h"
#include "fonts/DesignFonts.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>

namespace obrin {

TForm1::TForm1(BeepPort &beeper, const ClockPort &clock, ErrorReporter &errors, QWidget *parent)
    : QWidget(parent), errors_(errors) {
    createComponents(clock);
    bindYear<YearBoxAdapter, CalendarAdapter>(*Edit1, calendars_, clock, beeper);
    bindEvents();
    FormCreate(this);
    offerShownYear();

    // Typing replaces the year and the step keys work at once, as when the box is tabbed to.
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}

TForm1::~TForm1() = default;

void TForm1::createComponents(const ClockPort &clock) {
    installFontSubstitutes();
    setObjectName(design::toQString(design::kFormName));
    setWindowTitle(design::toQString(design::kFormCaption));
    setFont(designFont(design::kWindowFont));
    setBackgroundRole(paletteRole(design::kFormColour));
    setAutoFillBackground(true);

    design::makeComponents<QWidget *>(this, [&](const design::Component &c, QWidget *parent) {
        QWidget *component = createComponent(c, parent, clock);
        component->setObjectName(design::toQString(c.name));
        // Each gets its font, the window's when the design gives it none: a font only passed
        // on from the window (the same as the application's at start-up) is, to Qt, one the
        // widget never set, and a painter off the widget (the today line a calendar keeps
        // painted in a pixmap) fills it from the application font, which a platform theme
        // replaces after start-up.
        component->setFont(designFont(c.font ? *c.font : design::kWindowFont));
        component->setGeometry(design::toQRect(c.place));
        return component;
    });
    Edit1 = findChild<QLineEdit *>(QStringLiteral("Edit1"));
    Button1 = findChild<QPushButton *>(QStringLiteral("Button1"));
    Button2 = findChild<QPushButton *>(QStringLiteral("Button2"));
    Panel1 = findChild<CaptionPanel *>(QStringLiteral("Panel1"));
    // What a screen reader says of them: the box's name, and what each button does, as the
    // buttons show only "-" and "+".
    Edit1->setAccessibleName(tr("Year"));
    Button1->setAccessibleDescription(tr("One year back"));
    Button2->setAccessibleDescription(tr("One year on"));
    setTabOrders();

    resize(design::kClientSize);
    move(design::kWindowPosition);
}

QWidget *TForm1::createComponent(const design::Component &c, QWidget *parent,
                                 const ClockPort &clock) {
    const QString text = design::toQString(c.text);
    switch (c.kind) {
    case design::Kind::YearBox: {
        auto *box = new SingleLineEdit(text, parent);
        // A year is wanted, though not only digits: "$7E0" is one too. mozc, under ibus and
        // fcitx5, goes on composing as before; an on-screen keyboard may offer its digits.
        box->setInputMethodHints(Qt::ImhPreferNumbers);
        // A year of four digits stays whole in the designed box in every style.
        box->keepRoomForDigits(4);
        return box;
    }
    case design::Kind::Button: {
        auto *button = new QPushButton(text, parent);
        // Return and Enter click a focused button, as Space does (Qt does so only in dialogs).
        button->setAutoDefault(true);
        return button;
    }
    case design::Kind::Panel: {
        auto *panel = new CaptionPanel(parent);
        panel->setCaption(text);
        panel->setLineWidth(design::kPanelBevelWidth);
        panel->setBackgroundRole(paletteRole(design::kPanelColour));
        return panel;
    }
    case design::Kind::MonthCalendar:
        return createCalendar(c.month, parent, clock);
    }
    return nullptr;
}

MonthCalendar *TForm1::createCalendar(int month, QWidget *parent, const ClockPort &clock) {
    auto *calendar = new MonthCalendar(parent);
    // The calendars draw the today the year logic reads: one clock for the whole window.
    calendar->setClock([&clock] { return CalendarAdapter::toQDate(clock.today()); });
    calendar->setColours(design::kCalendarColours);
    calendars_[std::size_t(month - 1)] = calendar;
    return calendar;
}

void TForm1::setTabOrders() {
    // Qt keeps one focus chain; chaining each parent's tab stops by rank puts them in order
    // among their siblings, as the design ranks them.
    for (const auto &siblings : design::siblingsInTabOrder()) {
        QWidget *previous = nullptr;
        for (const design::Component *c : siblings) {
            if (design::isTabStop(c->kind)) {
                auto *stop = findChild<QWidget *>(design::toQString(c->name));
                if (previous) {
                    setTabOrder(previous, stop);
                }
                previous = stop;
            }
        }
    }
}

void TForm1::bindEvents() {
    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        dispatch([this] { Edit1Change(Edit1); });
        offerShownYear();
    });
    connect(Button1, &QPushButton::clicked, this,
            [this] { dispatch([this] { Button1Click(Button1); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { dispatch([this] { Button2Click(Button2); }); });
    Edit1->installEventFilter(new StepKeyFilter(
        [this](VirtualKey &key, ShiftState shift) {
            dispatch([&] { Edit1KeyUp(Edit1, key, shift); });
        },
        this));
}

template <typename Handler> void TForm1::dispatch(Handler &&handler) {
    try {
        handler();
    } catch (const std::exception &error) {
        errors_.showError(error);
    }
}

void TForm1::offerShownYear() {
    // A screen reader reads a year box text written by the program (a step by Up or Down) as
    // nothing it should speak, but speaks the focused box again when its value changes: the
    // year a step moved the calendars to is heard. An unchanged year is not spoken again.
    accessibility::setAccessibleValue(*Edit1, int(currentYear()));
}

void TForm1::placeComponents() {
    // The design's places read left to right. Right to left, each is turned over its parent's
    // middle, as Qt mirrors a layout: "+" before "-", January at the top right, and the panel
    // keeps its distance from the right edge instead of the left. Parents come first in the
    // table, so a component is turned in its parent's new size.
    for (const design::Component &c : design::kComponents) {
        auto *component = findChild<QWidget *>(design::toQString(c.name));
        const QRect place =
            component == Panel1 ? design::anchoredPanelPlace(size()) : design::toQRect(c.place);
        component->setGeometry(
            QStyle::visualRect(layoutDirection(), component->parentWidget()->rect(), place));
    }
}

void TForm1::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeComponents();
}

void TForm1::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LayoutDirectionChange) {
        placeComponents();
    }
    QWidget::changeEvent(event);
}

} // namespace obrin

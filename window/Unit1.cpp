#include "Unit1.h"

#include "CaptionPanel.h"
#include "DesignCalColors.h"
#include "ErrorReporter.h"
#include "FormDesign.h"
#include "FormFonts.h"
#include "SingleLineEdit.h"
#include "StepKeyFilter.h"
#include "accessibility/TextAccessibility.h"
#include "calendar/MonthCalendar.h"
#include "calendar/MonthLookCache.h"

#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <functional>
#include <utility>

namespace obrin {

namespace {

constexpr auto kMonths = std::make_index_sequence<12>();

template <std::size_t... Month>
std::array<CalendarAdapter, 12> adaptersOf(const std::array<MonthCalendar *, 12> &calendars,
                                           std::index_sequence<Month...>) {
    return {CalendarAdapter(*calendars[Month])...};
}

template <std::size_t... Month>
YearLogic::Calendars portsOf(std::array<CalendarAdapter, 12> &adapters,
                             std::index_sequence<Month...>) {
    return {std::ref<CalendarPort>(adapters[Month])...};
}

} // namespace

TForm1::YearBinding::YearBinding(QLineEdit &edit, const std::array<MonthCalendar *, 12> &cals,
                                 const ClockPort &clock, BeepPort &beeper)
    : yearBox(edit), calendars(adaptersOf(cals, kMonths)),
      logic(yearBox, portsOf(calendars, kMonths), clock, beeper) {}

TForm1::TForm1(BeepPort &beeper, const ClockPort &clock, ErrorReporter &errors, QWidget *parent)
    : QWidget(parent), errors_(errors), lookCache_(std::make_shared<MonthLookCache>()) {
    createComponents(clock);
    year_.emplace(*Edit1, calendars(), clock, beeper);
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
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Obrin"));
    setFont(designFont(design::kWindowFontPixels));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    const QFont topRowFont = designFont(design::kTopRowFontPixels);
    Edit1 = new SingleLineEdit(QStringLiteral("2001"), this);
    Button1 = new QPushButton(QStringLiteral("-"), this);
    Button2 = new QPushButton(QStringLiteral("+"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    // What a screen reader says of them: the box's name, and what each button does, as the
    // buttons show only "-" and "+".
    Edit1->setAccessibleName(tr("Year"));
    Button1->setAccessibleDescription(tr("One year back"));
    Button2->setAccessibleDescription(tr("One year on"));
    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Button1),
                       static_cast<QWidget *>(Button2)}) {
        w->setFont(topRowFont);
    }
    // Return and Enter click a focused button, as Space does (Qt does so only in dialogs).
    Button1->setAutoDefault(true);
    Button2->setAutoDefault(true);

    Panel1 = new CaptionPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setCaption(QStringLiteral("Panel1"));

    // The calendars draw the today the year logic reads: one clock for the whole window.
    const MonthCalendar::Clock today = [&clock] { return CalendarAdapter::toQDate(clock.today()); };
    const CalColors colors = design::calColors();
    for (std::size_t i = 0; i < calendars_.size(); ++i) {
        auto *calendar = new MonthCalendar(Panel1);
        calendar->setObjectName(QStringLiteral("Cal%1").arg(i + 1));
        calendar->setLookCache(lookCache_);
        calendar->setClock(today);
        calendar->setCalColors(colors);
        calendars_[i] = calendar;
    }

    design::applyDesignedPlaces(*this);

    // Only the year box and the two buttons are tab stops: box, "+", "-", box.
    setTabOrder(Edit1, Button2);
    setTabOrder(Button2, Button1);

    resize(design::kClientSize);
    move(design::kWindowPosition);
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

void TForm1::FormCreate(QObject * /*Sender*/) {
    year_->logic.FormCreate();
}

void TForm1::ShowYear() {
    year_->logic.ShowYear();
}

void TForm1::Edit1Change(QObject * /*Sender*/) {
    year_->logic.Edit1Change();
}

void TForm1::Button1Click(QObject * /*Sender*/) {
    year_->logic.Button1Click();
}

void TForm1::Button2Click(QObject * /*Sender*/) {
    year_->logic.Button2Click();
}

void TForm1::Edit1KeyUp(QObject * /*Sender*/, VirtualKey &Key, ShiftState Shift) {
    year_->logic.Edit1KeyUp(Key, Shift);
}

void TForm1::offerShownYear() {
    // A screen reader reads a year box text written by the program (a step by Up or Down) as
    // nothing it should speak, but speaks the focused box again when its value changes: the
    // year a step moved the calendars to is heard. An unchanged year is not spoken again.
    accessibility::setAccessibleValue(*Edit1, int(currentYear()));
}

void TForm1::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    Panel1->setGeometry(design::anchoredPanelPlace(event->size()));
}

} // namespace obrin

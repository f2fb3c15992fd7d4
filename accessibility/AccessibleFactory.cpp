#include "AccessibleFactory.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "LineEditAccessible.h"
#include "MonthCalendarAccessible.h"
#include "SpinBoxAccessible.h"
#include "calendar/MonthCalendar.h"

namespace obrin::accessibility {

namespace {

// The window's panel, which sits above this folder: known by its class name, as Qt's own factory
// knows its widgets.
constexpr char kCaptionPanelClass[] = "obrin::CaptionPanel";

} // namespace

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object) {
    // A line edit of a class of ours is ours too, whatever class Qt asks with first.
    if (auto *lineEdit = qobject_cast<QLineEdit *>(object)) {
        return new LineEditAccessible(lineEdit);
    }
    if (auto *spinBox = qobject_cast<QAbstractSpinBox *>(object)) {
        return new SpinBoxAccessible(spinBox);
    }
    // Asked for the calendar's own class, so a subclass of it gets the table too.
    if (className == QLatin1String(MonthCalendar::staticMetaObject.className())) {
        if (auto *calendar = qobject_cast<MonthCalendar *>(object)) {
            return new MonthCalendarAccessible(calendar);
        }
    }
    // Qt offers a QFrame as a "frame", the role of a top-level window on the accessibility bus:
    // screen readers (Orca) then take the panel for a window that is never active and ignore the
    // focus moving inside it, so that no calendar day would be read. The panel only groups the
    // calendars.
    if (className == QLatin1String(kCaptionPanelClass) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    }
    return nullptr;
}

void installAccessibility() {
    QAccessible::installFactory(&accessibleFactory);
}

} // namespace obrin::accessibility

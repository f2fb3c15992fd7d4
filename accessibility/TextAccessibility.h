#pragma once

#include <QVariant>

class QAccessibleInterface;
class QLineEdit;
class QObject;
class QString;

namespace obrin::accessibility {

// Makes assistive technology see every line edit (the year box, a spin box's inner one) and
// every spin box of the program through the interfaces of this folder, whose text queries all
// answer, instead of Qt's own. Call once, after the application object is made and before
// any widget is: an object keeps the interface it was first given.
void installTextAccessibility();

// The factory that installTextAccessibility() installs: our interface for a line edit or a
// spin box, null for anything else (Qt's own then).
QAccessibleInterface *textAccessibleFactory(const QString &className, QObject *object);

// Gives a line edit a number that assistive technology reads as its value (the year box: the
// year the calendars show), and tells it when the number changes. A screen reader speaks a
// focused box again when its value changes, which it does not when the program writes a new
// text into it (a step of the year by the Up key is thus heard). An invalid value takes the
// value away. Works once installTextAccessibility() has been called.
void setAccessibleValue(QLineEdit &lineEdit, const QVariant &value);

// The number given by setAccessibleValue(), or an invalid value.
QVariant accessibleValueOf(const QLineEdit &lineEdit);

} // namespace obrin::accessibility

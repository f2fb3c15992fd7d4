#pragma once

#include <QVariant>

class QLineEdit;

namespace obrin::accessibility {

// Gives a line edit a number that assistive technology reads as its value (the year box: the
// year the calendars show), and tells it when the number changes. A screen reader speaks a
// focused box again when its value changes, which it does not when the program writes a new
// text into it (a step of the year by the Up key is thus heard). An invalid value takes the
// value away. Works once installAccessibility() (AccessibleFactory.h) has been called.
void setAccessibleValue(QLineEdit &lineEdit, const QVariant &value);

// The number given by setAccessibleValue(), or an invalid value.
QVariant accessibleValueOf(const QLineEdit &lineEdit);

} // namespace obrin::accessibility

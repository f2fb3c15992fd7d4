#include "TextAccessibility.h"

#include <QAccessible>
#include <QLineEdit>

namespace obrin::accessibility {

namespace {

// Where a line edit keeps the number given to it.
constexpr char kValueProperty[] = "obrinAccessibleValue";

} // namespace

void setAccessibleValue(QLineEdit &lineEdit, const QVariant &value) {
    if (accessibleValueOf(lineEdit) == value) {
        return;
    }
    lineEdit.setProperty(kValueProperty, value);
    if (value.isValid()) {
        QAccessibleValueChangeEvent event(&lineEdit, value);
        QAccessible::updateAccessibility(&event);
    }
}

QVariant accessibleValueOf(const QLineEdit &lineEdit) {
    return lineEdit.property(kValueProperty);
}

} // namespace obrin::accessibility

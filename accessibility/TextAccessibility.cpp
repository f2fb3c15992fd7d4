#include "TextAccessibility.h"

#include "LineEditAccessible.h"
#include "SpinBoxAccessible.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QLineEdit>

namespace obrin::accessibility {

namespace {

// Where a line edit keeps the number given to it.
constexpr char kValueProperty[] = "obrinAccessibleValue";

} // namespace

QAccessibleInterface *textAccessibleFactory(const QString & /*className*/, QObject *object) {
    // Qt asks with the object's own class first, so a line edit of a class of ours is ours too.
    if (auto *lineEdit = qobject_cast<QLineEdit *>(object)) {
        return new LineEditAccessible(lineEdit);
    }
    if (auto *spinBox = qobject_cast<QAbstractSpinBox *>(object)) {
        return new SpinBoxAccessible(spinBox);
    }
    return nullptr;
}

void installTextAccessibility() {
    QAccessible::installFactory(&textAccessibleFactory);
}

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

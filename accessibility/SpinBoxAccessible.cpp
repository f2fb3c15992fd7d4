/*
 * Presents a spin box to assistive technology as one object with three interfaces: value calls
 * read and write the box's Qt properties by name, two actions step it, and text queries reach its
 * inner line edit through LineEditText, by a lambda that finds it from the current spin box.
 */
#include "SpinBoxAccessible.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace obrin::accessibility {

namespace {

// The spin box's own line edit; Qt keeps its getter protected, but it is the box's child.
QLineEdit *innerLineEdit(const QAbstractSpinBox *spinBox) {
    return spinBox ? spinBox->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

} // namespace

// The lambda asks spinBox() whenever it runs; once the widget is gone, that and innerLineEdit both
// give null.
SpinBoxAccessible::SpinBoxAccessible(QAbstractSpinBox *spinBox)
    : QAccessibleWidget(spinBox, QAccessible::SpinBox),
      LineEditText([this] { return innerLineEdit(this->spinBox()); }) {}

QAbstractSpinBox *SpinBoxAccessible::spinBox() const {
    return qobject_cast<QAbstractSpinBox *>(object());
}

QString SpinBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return spinBox()->text();
    }
    return QAccessibleWidget::text(t);
}

// Each case casts this to its own base so the pointer lands on that subobject, which multiple
// inheritance places at its own address.
void *SpinBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
    switch (t) {
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface *>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface *>(this);
    default:
        return QAccessibleWidget::interface_cast(t);
    }
}

// Read by name, so any subclass declaring these properties answers; one that lacks them gives an
// invalid QVariant.
QVariant SpinBoxAccessible::currentValue() const {
    return spinBox()->property("value");
}

void SpinBoxAccessible::setCurrentValue(const QVariant &value) {
    spinBox()->setProperty("value", value);
}

QVariant SpinBoxAccessible::maximumValue() const {
    return spinBox()->property("maximum");
}

QVariant SpinBoxAccessible::minimumValue() const {
    return spinBox()->property("minimum");
}

QVariant SpinBoxAccessible::minimumStepSize() const {
    return spinBox()->property("singleStep");
}

QStringList SpinBoxAccessible::actionNames() const {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

// A disabled box does nothing, not even the base widget's actions.
void SpinBoxAccessible::doAction(const QString &actionName) {
    if (!widget()->isEnabled()) {
        return;
    }
    if (actionName == increaseAction()) {
        spinBox()->stepUp();
    } else if (actionName == decreaseAction()) {
        spinBox()->stepDown();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

} // namespace obrin::accessibility

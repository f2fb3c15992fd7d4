/*
 * Exposes a QLineEdit by layering three things on Qt's widget interface. The text and
 * editable-text queries come from LineEditText, which reads the widget through the lambda given to
 * it. A read-only value interface is offered only for a line edit that has an accessible number.
 * States and texts follow the widget's echo mode, read-only flag, displayed text and placeholder.
 */
#include "LineEditAccessible.h"

#include "TextAccessibility.h"

#include <QLineEdit>
#include <QValidator>

namespace obrin::accessibility {

LineEditAccessible::LineEditAccessible(QLineEdit *lineEdit)
    : QAccessibleWidget(lineEdit, QAccessible::EditableText),
      LineEditText([this] { return this->lineEdit(); }) {
    // Registers the line edit's textChanged and returnPressed signals with Qt as the signals that
    // control it.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit *LineEditAccessible::lineEdit() const {
    return qobject_cast<QLineEdit *>(object());
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    QString result;
    if (t == QAccessible::Value) {
        result = lineEdit()->displayText();
    }
    // An empty box falls back to Qt's own answer for the value, and every kind but Value starts
    // there.
    if (result.isEmpty()) {
        result = QAccessibleWidget::text(t);
    }
    // Only a description still empty after that takes the placeholder, so even an empty box has a
    // description to read.
    if (result.isEmpty() && t == QAccessible::Description) {
        result = lineEdit()->placeholderText();
    }
    return result;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    QString newText = text;
    if (const QValidator *validator = lineEdit()->validator()) {
        int position = 0;
        // Text that the validator finds only Intermediate or Invalid is dropped whole, and nothing
        // is set.
        if (validator->validate(newText, position) != QValidator::Acceptable) {
            return;
        }
    }
    lineEdit()->setText(newText);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const QLineEdit *edit = lineEdit();
    state.editable = true;
    state.readOnly = edit->isReadOnly();
    // Any echo mode but Normal counts as a password edit: NoEcho, Password and PasswordEchoOnEdit
    // alike.
    state.passwordEdit = edit->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface *>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface *>(this);
    }
    // The value interface exists only while accessibleValueOf() yields a valid QVariant, so a
    // plain line edit offers none.
    if (t == QAccessible::ValueInterface && accessibleValueOf(*lineEdit()).isValid()) {
        return static_cast<QAccessibleValueInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QVariant LineEditAccessible::currentValue() const {
    return accessibleValueOf(*lineEdit());
}

void LineEditAccessible::setCurrentValue(const QVariant & /*value*/) {
    // The number follows the text; the text is what is edited.
}

// Minimum and maximum both equal the current value, so the reported range holds only that one
// number.
QVariant LineEditAccessible::maximumValue() const {
    return currentValue();
}

QVariant LineEditAccessible::minimumValue() const {
    return currentValue();
}

QVariant LineEditAccessible::minimumStepSize() const {
    return 1;
}

} // namespace obrin::accessibility

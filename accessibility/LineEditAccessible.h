#pragma once

#include "LineEditText.h"

#include <QAccessibleWidget>

class QLineEdit;

namespace obrin::accessibility {

// A line edit as assistive technology sees it: an editable text with Qt's own role, name,
// states and value, and with the text of LineEditText, whose every query answers. A line edit
// given a number by setAccessibleValue() also offers that number as its value.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleValueInterface,
                                 public LineEditText {
public:
    explicit LineEditAccessible(QLineEdit *lineEdit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // Both bases have a text(); the text interface's one reads a range.
    using LineEditText::text;

    // QAccessibleValueInterface, for a line edit given a number. It is read only.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QLineEdit *lineEdit() const;
};

} // namespace obrin::accessibility

#pragma once

#include "LineEditText.h"

#include <QAccessibleWidget>

class QAbstractSpinBox;

namespace obrin::accessibility {

// A spin box as assistive technology sees it, as Qt's own interface shows it: a spin button
// with a value, actions to step it up and down, and the text of its inner line edit, here
// through LineEditText so that every text query answers.
class SpinBoxAccessible final : public QAccessibleWidget,
                                public QAccessibleValueInterface,
                                public LineEditText {
public:
    explicit SpinBoxAccessible(QAbstractSpinBox *spinBox);

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // Both bases have a text(); the text interface's one reads a range.
    using LineEditText::text;

    // QAccessibleValueInterface
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // QAccessibleActionInterface, through QAccessibleWidget
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QAbstractSpinBox *spinBox() const;
};

} // namespace obrin::accessibility

#pragma once

#include "LineEditText.h"

#include <QAccessibleWidget>

class QLineEdit;

namespace obrin::accessibility {

// A line edit as assistive technology sees it: an editable text with Qt's own role, name,
// states and value, and with the text of LineEditText, whose every query answers.
class LineEditAccessible final : public QAccessibleWidget, public LineEditText {
public:
    explicit LineEditAccessible(QLineEdit *lineEdit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // Both bases have a text(); the text interface's one reads a range.
    using LineEditText::text;

private:
    QLineEdit *lineEdit() const;
};

} // namespace obrin::accessibility

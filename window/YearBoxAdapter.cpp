#include "YearBoxAdapter.h"

#include <QLineEdit>

namespace obrin {

std::string YearBoxAdapter::text() const {
    return edit_.text().toStdString();
}

void YearBoxAdapter::setText(const std::string &text) {
    const QString value = QString::fromStdString(text);
    // An equal text must raise no change event.
    if (value != edit_.text()) {
        edit_.setText(value);
    }
}

} // namespace obrin

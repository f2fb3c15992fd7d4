#pragma once

#include "year/YearBoxPort.h"

class QLineEdit;

namespace obrin {

// Lets the year logic read and write a QLineEdit. The line edit's textChanged signal is what
// runs the change handler, synchronously, so a write returns only after it.
class YearBoxAdapter final : public YearBoxPort {
public:
    explicit YearBoxAdapter(QLineEdit &edit) : edit_(edit) {}

    std::string text() const override;
    void setText(const std::string &text) override;

private:
    QLineEdit &edit_;
};

} // namespace obrin

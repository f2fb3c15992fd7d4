#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace obrin::testing {

// Waits, inside the event loop the next modal message box runs, for that box; hands it to
// `look` and then presses its OK button, as a user reading it would.
inline void answerNextMessageBox(std::function<void(const QMessageBox &)> look) {
    QTimer::singleShot(0, [look = std::move(look)]() mutable {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            answerNextMessageBox(std::move(look));
            return;
        }
        look(*box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

} // namespace obrin::testing

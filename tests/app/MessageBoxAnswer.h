#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace obrin::testing {

// Waits, inside the event loop the next modal message box runs, for that box; hands it to
// `look` and then presses its OK button, as a user reading it would. It waits only as long as
// it lives: a test that ends (or fails) before its box opened leaves nothing behind that could
// answer the next test's box.
class [[nodiscard]] MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(std::function<void(const QMessageBox &)> look)
        : look_(std::move(look)), timer_(std::make_unique<QTimer>()) {
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { answer(); });
        timer_->start(0);
    }
    MessageBoxAnswer(const MessageBoxAnswer &) = delete;
    MessageBoxAnswer &operator=(const MessageBoxAnswer &) = delete;

    // Whether a box has been seen and answered.
    bool answered() const { return answered_; }

private:
    void answer() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        timer_->stop();
        answered_ = true;
        look_(*box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    std::function<void(const QMessageBox &)> look_;
    std::unique_ptr<QTimer> timer_;
    bool answered_ = false;
};

// The answer to the next box, for as long as the result is kept.
inline MessageBoxAnswer answerNextMessageBox(std::function<void(const QMessageBox &)> look) {
    return MessageBoxAnswer(std::move(look));
}

} // namespace obrin::testing

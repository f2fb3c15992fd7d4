#include "ErrorBox.h"

#include "MessageText.h"

#include "runtime/Exceptions.h"
#include "year/ErrorText.h"

#include <QApplication>
#include <QMessageBox>

namespace obrin {

void ErrorBox::showError(const std::exception &error) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    QString::fromStdString(errorBoxText(runtime::messageOf(error))),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    // The message is shown as it is: a year box text with markup in it is no markup here.
    box.setTextFormat(Qt::PlainText);
    showWholeTextOnScreen(box);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace obrin

#include "ErrorBox.h"

#include "year/ErrorText.h"

#include <QApplication>
#include <QMessageBox>

namespace obrin {

void ErrorBox::showError(const std::exception &error) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    QString::fromStdString(errorBoxText(error.what())), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace obrin

#include "Application.h"

#include "app/Version.h"
#include "window/FormFonts.h"

#include <QApplication>

namespace obrin {

void setUpApplication(QApplication &app) {
    QApplication::setApplicationName(QStringLiteral("Obrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Obrin"));
    QApplication::setApplicationVersion(QString::fromLatin1(version::kText));
    // Ties the window to its desktop entry, for the task bar's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("obrin"));
    installFontSubstitutes();
    Q_UNUSED(app);
}

} // namespace obrin

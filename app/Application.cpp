#include "Application.h"

#include "accessibility/AccessibleFactory.h"
#include "app/Translations.h"
#include "app/Version.h"
#include "app/X11KeyRepeat.h"
#include "fonts/DesignFonts.h"
#include "window/FormDesign.h"

#include <QApplication>

namespace obrin {

void setUpApplication(QApplication &app) {
    // Before any widget: a widget keeps the accessible interface it is first given.
    accessibility::installAccessibility();
    const QString title = design::toQString(design::kApplicationTitle);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    QApplication::setApplicationVersion(QString::fromLatin1(version::kText));
    // Ties the window to its desktop entry, for the task bar's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("obrin"));
    useDetectableKeyRepeat(app);
    loadTranslations(app);
    installFontSubstitutes();
    // The window's face for everything, the error box included; set before any widget so no
    // widget first lays out its text in a face that is then thrown away.
    QApplication::setFont(designFont(design::kWindowFont));
}

} // namespace obrin

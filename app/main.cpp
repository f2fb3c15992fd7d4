#include "app/Application.h"
#include "app/DesktopBell.h"
#include "app/ErrorBox.h"
#include "window/Unit1.h"
#include "year/ClockPort.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    obrin::setUpApplication(app);

    obrin::DesktopBell bell;
    obrin::SystemClock clock;
    obrin::ErrorBox errorBox;
    // Creating the window sets today's year before its first paint.
    obrin::TForm1 Form1(bell, clock, errorBox);
    Form1.show();
    return app.exec();
}

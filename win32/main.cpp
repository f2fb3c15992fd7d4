#include "MessageBeeper.h"
#include "Unit1.h"
#include "year/ClockPort.h"

#include <windows.h>

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int show) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&controls);
    obrin::win32::TForm1::registerClasses(instance);

    obrin::win32::MessageBeeper beeper;
    obrin::SystemClock clock;
    // Creating the window sets today's year before its first paint.
    obrin::win32::TForm1 Form1(instance, beeper, clock);
    ShowWindow(Form1.handle(), show);
    UpdateWindow(Form1.handle());

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab and Shift+Tab move between the year box and the buttons as in a dialog.
        if (!IsDialogMessageW(Form1.handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

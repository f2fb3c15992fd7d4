// The toolkit's floor for start-up: an application that shows one empty widget of the
// window's size and nothing else. Whatever the real program takes beyond this is ours.
//
// With --text the widget also writes one line in the default font: the floor of any window
// with text, which pays for the toolkit's font set-up (fontconfig, the first font face, text
// shaping) that an empty widget never needs. It tells the toolkit's share of the gap apart
// from ours.
#include "window/FormDesign.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(obrin::design::kClientSize);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto *label = new QLabel(QStringLiteral("January 2026"), &window);
        label->move(10, 10);
    }
    window.show();
    return app.exec();
}

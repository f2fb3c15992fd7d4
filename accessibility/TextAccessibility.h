#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace obrin::accessibility {

// Makes assistive technology see every line edit (the year box, a spin box's inner one) and
// every spin box of the program through the interfaces of this folder, whose text queries all
// answer, instead of Qt's own. Call once, after the application object is made and before
// any widget is: an object keeps the interface it was first given.
void installTextAccessibility();

// The factory that installTextAccessibility() installs: our interface for a line edit or a
// spin box, null for anything else (Qt's own then).
QAccessibleInterface *textAccessibleFactory(const QString &className, QObject *object);

} // namespace obrin::accessibility

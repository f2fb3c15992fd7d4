#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace obrin::accessibility {

// Makes assistive technology see the program's widgets through the interfaces of this folder
// where Qt's own would not do: every line edit (the year box, a spin box's inner one) and spin
// box, whose text queries all answer; the caption panel, as a grouping; and every month
// calendar, as a table of its days. Call once, after the application object is made and before
// any widget is: an object keeps the interface it was first given. A program (or test) that
// shows a calendar alone calls it too.
void installAccessibility();

// The one factory that installAccessibility() installs: our interface for `object`, asked for
// as `className` (Qt asks for each of its classes, the most derived first), or null for Qt's own.
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object);

} // namespace obrin::accessibility

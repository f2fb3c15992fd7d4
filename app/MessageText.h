#pragma once

class QMessageBox;

namespace obrin {

// Shows a message box's text in full inside the screen. Qt's message box label wraps only
// between words, so a long word (a long pasted year box text, say) runs off the box's edge,
// and a text too long for the screen makes a box taller than the screen, its button out of
// reach. This puts the text, plain and unchanged, into a read-only view in the label's place:
// wrapped between words, or anywhere in a word wider than the line, no wider than half the
// screen and no taller than three quarters of it, scrolling beyond that. The box's text()
// stays the message. Call after the box's text and icon are set, before it is shown.
void showWholeTextOnScreen(QMessageBox &box);

} // namespace obrin

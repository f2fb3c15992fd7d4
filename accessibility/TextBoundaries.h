#pragma once

#include <QAccessible>
#include <QString>

namespace obrin::accessibility {

// Which piece of text a query asks for, relative to the piece at its offset.
enum class TextPiece { Before, At, After };

// A piece of text that a boundary query answers with: the text and where it lies, end
// exclusive. An empty answer has both offsets -1, as Qt's accessibility reports "no such piece".
struct TextSpan {
    QString text;
    int start = -1;
    int end = -1;

    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

// Answers an assistive technology's textBeforeOffset, textAtOffset and textAfterOffset over a
// short plain text, in bounded time for every offset and every boundary type: it walks the
// text once, from its start to its end, and never past either.
//
// The text is cut into pieces at the boundaries of the type (characters, words, sentences, or
// lines at line feeds; a paragraph is a line here, as in Qt's own answers), the way Qt's own
// default implementation intends to: the pieces follow each other without gaps, so a word's
// spaces are a piece of their own. The piece at an offset is the one holding the character
// there; the end of the text holds no character, word or sentence, but it is on the last line,
// where a caret at the end stands. "Before" is the piece that ends where the piece at the
// offset starts (at the end of the text: the last piece), "After" the one that starts where
// it ends.
//
// Offset -1 stands for the length of the text, as in Qt. Offsets below -1 or past the length,
// an empty text, and a piece that does not exist all give the empty answer. NoBoundary gives
// the whole text at any offset in range, and nothing before or after it.
TextSpan textSpan(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                  TextPiece piece);

} // namespace obrin::accessibility

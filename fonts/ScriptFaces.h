#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

class QStaticText;

namespace obrin {

// The window's face is Japanese. Besides its Latin letters, digits, kana and kanji it has the
// Greek and Cyrillic letters of the Japanese character sets, each a full em wide, made to stand
// in a column of kanji. Qt draws a letter in the first face that has it, so a Russian or Greek
// word would come out letter-spaced and run over its room. A word holding such letters is drawn
// instead in the desktop's sans-serif face for its script, at the same pixel size and weight;
// every other word stays in the window's face, which is what makes years and dates fit. The
// whole word changes face, so that a Greek word is not drawn in two faces, its accented letters
// (which the Japanese face lacks) in one and the rest in the other.
//
// Everything that writes our texts takes its faces from here: the calendars' titles, weekday
// names and today lines, their menus, and the error box.

// The parts of `text` to draw in another face than `font`, each with that face: none when the
// whole text is the window's face's to draw.
QList<QTextLayout::FormatRange> otherFaceRuns(const QString &text, const QFont &font);

// The face for a text that a widget draws in one face (a menu item): the other face when the
// text holds a word that takes one, else `font`.
QFont faceForText(const QString &text, const QFont &font);

// How wide `text` is drawn in `font` with the other faces its words take, in whole pixels as
// QFontMetrics::horizontalAdvance() gives them.
int textAdvance(const QString &text, const QFont &font);

// `text` as rich text: the words that take another face in a span of that face, everything
// escaped, so that markup typed by the user stays text. Empty when no word takes another face.
QString textWithFaces(const QString &text, const QFont &font);

// Sets `target` to `text` in `font`, words in other faces as above, and prepares it.
void prepareWithFaces(QStaticText &target, const QString &text, const QFont &font);

} // namespace obrin

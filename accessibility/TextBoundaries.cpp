#include "TextBoundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace obrin::accessibility {

namespace {

bool isLineBoundary(QAccessible::TextBoundaryType boundary) {
    return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
}

QTextBoundaryFinder::BoundaryType finderTypeOf(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

// Where the pieces of a non-empty text start and end, in order: 0 first, the length last.
std::vector<int> cutsOf(const QString &text, QAccessible::TextBoundaryType boundary) {
    const int length = int(text.size());
    std::vector<int> cuts{0};
    if (isLineBoundary(boundary)) {
        // A line ends after its line feed.
        for (int i = 0; i < length; ++i) {
            if (text.at(i) == u'\n') {
                cuts.push_back(i + 1);
            }
        }
    } else {
        // Qt's finder answers -1 past the last boundary; every other answer lies further on
        // than the one before, so this walk ends at the text's end.
        QTextBoundaryFinder finder(finderTypeOf(boundary), text);
        for (int at = int(finder.toNextBoundary()); at > cuts.back() && at < length;
             at = int(finder.toNextBoundary())) {
            // A boundary with no item on either side (between two punctuation marks, say)
            // joins its neighbours, as in Qt's own answers.
            if (finder.boundaryReasons() &
                (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) {
                cuts.push_back(at);
            }
        }
    }
    if (cuts.back() != length) {
        cuts.push_back(length);
    }
    return cuts;
}

} // namespace

TextSpan textSpan(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                  TextPiece piece) {
    const int length = int(text.size());
    if (offset == -1) {
        offset = length;
    }
    if (text.isEmpty() || offset < 0 || offset > length) {
        return {};
    }
    if (boundary == QAccessible::NoBoundary) {
        return piece == TextPiece::At ? TextSpan{text, 0, length} : TextSpan{};
    }

    const std::vector<int> cuts = cutsOf(text, boundary);
    const int pieces = int(cuts.size()) - 1;
    // The piece holding the offset; at the end of the text, one past the last piece, except
    // on the last line when the text does not end with a line feed.
    int at = int(std::upper_bound(cuts.begin(), cuts.end(), offset) - cuts.begin()) - 1;
    if (offset == length && isLineBoundary(boundary) && !text.endsWith(u'\n')) {
        at = pieces - 1;
    }
    const int wanted = piece == TextPiece::Before  ? at - 1
                       : piece == TextPiece::After ? at + 1
                                                   : at;
    if (wanted < 0 || wanted >= pieces) {
        return {};
    }
    const int start = cuts[std::size_t(wanted)];
    const int end = cuts[std::size_t(wanted) + 1];
    return {text.mid(start, end - start), start, end};
}

} // namespace obrin::accessibility

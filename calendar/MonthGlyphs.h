#pragma once

#include <QGlyphRun>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QRawFont>

#include <array>
#include <vector>

#include "MonthGrid.h"
#include "MonthLayout.h"

class QFont;

namespace obrin {

// The glyphs of `text`, shaped once with font fallback and each word in its script's face
// (fonts/ScriptFaces.h), its top left moved to `topLeft`.
QList<QGlyphRun> layOutGlyphs(const QString &text, const QFont &font, QPointF topLeft);

// Glyphs from many texts joined into one run per font, so that they draw in one call.
class GlyphGatherer {
public:
    void add(const QList<QGlyphRun> &runs, QPointF offset);
    QList<QGlyphRun> runs() const;

private:
    struct Piece {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    Piece &pieceFor(const QRawFont &font);

    QList<Piece> pieces_;
};

// The 31 day numbers of a locale in a font, shaped once and kept as plain values, so that
// gathering a page is only copying numbers.
struct DayNumberGlyphs {
    struct Glyph {
        int font; // in fonts
        quint32 index;
        QPointF position; // from the number's top left
    };

    DayNumberGlyphs() = default;
    DayNumberGlyphs(const QLocale &locale, const QFont &font);

    std::array<QString, 31> texts;
    std::array<std::vector<Glyph>, 31> glyphs;
    std::array<int, 31> widths{};
    std::vector<QRawFont> fonts;
};

// How a day number is inked on a page.
enum class DayInk { Month, Trailing, Selected };
inline constexpr int DayInkCount = 3;

// The day numbers of one page gathered by ink, so that a paint draws them with a few glyph runs
// rather than 42 texts: the days are most of what a year step paints.
using PageGlyphs = std::array<QList<QGlyphRun>, DayInkCount>;

// Each cell's number centred in its cell, `textOffset` below the cell's top.
PageGlyphs gatherPage(const DayNumberGlyphs &days, const MonthLayout &layout, const MonthGrid &grid,
                      const std::array<DayInk, MonthGrid::CellCount> &inks, int textOffset);

} // namespace obrin

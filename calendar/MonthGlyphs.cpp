/*
 * Shapes text into positioned glyph runs and regroups glyphs so that a page draws with few runs.
 * layOutGlyphs shapes one line with per-script faces; GlyphGatherer merges runs from many texts by
 * raw font. DayNumberGlyphs shapes the 31 day numbers once into plain font-index, glyph and
 * position values. gatherPage then places those values in each of the 42 cells and bins them by
 * ink and font into one run per pair.
 */
#include "MonthGlyphs.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>

#include "fonts/ScriptFaces.h"

#include <algorithm>
#include <limits>

namespace obrin {

QList<QGlyphRun> layOutGlyphs(const QString &text, const QFont &font, QPointF topLeft) {
    QTextLayout layout(text, font);
    layout.setFormats(otherFaceRuns(text, font));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        // A width no text reaches keeps the whole string on one line, so nothing wraps.
        line.setLineWidth(std::numeric_limits<int>::max() / 2);
    }
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    // Each glyph position is shifted by topLeft so the text's top left lands there.
    for (QGlyphRun &run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF &position : positions) {
            position += topLeft;
        }
        run.setPositions(positions);
    }
    return runs;
}

void GlyphGatherer::add(const QList<QGlyphRun> &runs, QPointF offset) {
    for (const QGlyphRun &run : runs) {
        // Runs with an equal raw font join one piece; pieces keep the order in which their fonts
        // first appeared.
        Piece &piece = pieceFor(run.rawFont());
        piece.indexes += run.glyphIndexes();
        for (QPointF position : run.positions()) {
            piece.positions.append(position + offset);
        }
    }
}

QList<QGlyphRun> GlyphGatherer::runs() const {
    QList<QGlyphRun> result;
    for (const Piece &piece : pieces_) {
        QGlyphRun run;
        run.setRawFont(piece.font);
        run.setGlyphIndexes(piece.indexes);
        run.setPositions(piece.positions);
        result.append(run);
    }
    return result;
}

GlyphGatherer::Piece &GlyphGatherer::pieceFor(const QRawFont &font) {
    for (Piece &piece : pieces_) {
        if (piece.font == font) {
            return piece;
        }
    }
    pieces_.append({font, {}, {}});
    return pieces_.back();
}

DayNumberGlyphs::DayNumberGlyphs(const QLocale &locale, const QFont &font) {
    const QFontMetrics fm(font);
    for (int day = 1; day <= 31; ++day) {
        const QString text = locale.toString(day);
        texts[day - 1] = text;
        for (const QGlyphRun &run : layOutGlyphs(text, font, QPointF(0, 0))) {
            const QRawFont rawFont = run.rawFont();
            // Each distinct raw font gets an index in fonts, so a Glyph stores a small int rather
            // than a font.
            auto found = std::find(fonts.begin(), fonts.end(), rawFont);
            if (found == fonts.end()) {
                found = fonts.insert(found, rawFont);
            }
            const int fontIndex = static_cast<int>(found - fonts.begin());
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            // Bounded by both lists, so a run whose indexes and positions differ in length never
            // reads past either.
            for (qsizetype g = 0; g < indexes.size() && g < positions.size(); ++g) {
                glyphs[day - 1].push_back({fontIndex, indexes[g], positions[g]});
            }
        }
        // The advance gatherPage uses to centre the number in its cell.
        widths[day - 1] = fm.horizontalAdvance(text);
    }
}

PageGlyphs gatherPage(const DayNumberGlyphs &days, const MonthLayout &layout, const MonthGrid &grid,
                      const std::array<DayInk, MonthGrid::CellCount> &inks, int textOffset) {
    const std::size_t fonts = days.fonts.size();
    // One slot per ink and font, at ink * fonts + font: with 2 fonts, Selected (2) in font 1 is
    // slot 5.
    std::vector<QList<quint32>> indexes(DayInkCount * fonts);
    std::vector<QList<QPointF>> positions(DayInkCount * fonts);
    for (int cell = 0; cell < MonthGrid::CellCount; ++cell) {
        const QRect box = layout.cells[cell];
        const int number = grid.dateAt(cell).day() - 1;
        // Integer centring: a 20-pixel cell and a 7-pixel number start (20 - 7) / 2 = 6 pixels in.
        const QPointF origin(box.left() + (box.width() - days.widths[number]) / 2,
                             box.top() + textOffset);
        for (const DayNumberGlyphs::Glyph &glyph : days.glyphs[number]) {
            const std::size_t slot = std::size_t(inks[cell]) * fonts + glyph.font;
            if (indexes[slot].isEmpty()) {
                // Room for two glyphs per cell, reserved only when a slot gets its first glyph.
                indexes[slot].reserve(2 * MonthGrid::CellCount);
                positions[slot].reserve(2 * MonthGrid::CellCount);
            }
            indexes[slot].append(glyph.index);
            positions[slot].append(origin + glyph.position);
        }
    }
    PageGlyphs page;
    for (int ink = 0; ink < DayInkCount; ++ink) {
        for (std::size_t font = 0; font < fonts; ++font) {
            const std::size_t slot = ink * fonts + font;
            // Slots no cell used make no run, so an ink may have no runs at all.
            if (indexes[slot].isEmpty()) {
                continue;
            }
            QGlyphRun run;
            run.setRawFont(days.fonts[font]);
            run.setGlyphIndexes(indexes[slot]);
            run.setPositions(positions[slot]);
            page[ink].append(run);
        }
    }
    return page;
}

} // namespace obrin

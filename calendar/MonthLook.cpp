#include "MonthLook.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>

#include "MonthText.h"
#include "fonts/ScriptFaces.h"

namespace obrin {

namespace {

// Air left between a text and the sides of its box.
constexpr int TextAir = 1;

template <typename Texts> int widest(const QFont &font, const Texts &texts) {
    int width = 0;
    for (const QString &text : texts) {
        width = std::max(width, textAdvance(text, font));
    }
    return width;
}

} // namespace

int MonthLook::boldStrike(const QFont &font) {
    return std::max(1, (QFontInfo(font).pixelSize() + 6) / 12);
}

MonthLook::MonthLook(const QFont &font, const QLocale &locale, QSize size, QDate today,
                     Qt::LayoutDirection direction)
    : font(font), days(locale, font) {
    const QFontMetrics fm(font);
    const int strike = boldStrike(font);
    const Qt::DayOfWeek firstDayOfWeek = locale.firstDayOfWeek();

    const int widestDay = *std::max_element(days.widths.begin(), days.widths.end());
    // A day cell holds its number with half a line of room left for the today circle.
    metrics = {fm.height(), fm.height(), widestDay + (fm.height() + 1) / 2};
    layout = MonthLayout::compute(size, metrics, direction);
    dayTextOffset = (layout.cells.front().height() - fm.height()) / 2;

    // The longest names that fit the columns: "Sun", else "Su", else "S".
    const int columnRoom = layout.weekdayCells.front().width() - 2 * TextAir;
    for (WeekdayStyle style :
         {WeekdayStyle::Short, WeekdayStyle::TwoLetters, WeekdayStyle::Narrow}) {
        weekdayNames = obrin::weekdayNames(locale, firstDayOfWeek, style);
        if (widest(font, weekdayNames) <= columnRoom) {
            break;
        }
    }
    GlyphGatherer weekdays;
    for (int c = 0; c < MonthGrid::Columns; ++c) {
        const QRect cell = layout.weekdayCells[c];
        const QPointF topLeft(cell.left() + (cell.width() - textAdvance(weekdayNames[c], font)) / 2,
                              cell.top() + (cell.height() - fm.height()) / 2);
        weekdays.add(layOutGlyphs(weekdayNames[c], font, topLeft), QPointF(0, 0));
    }
    weekdayGlyphs = weekdays.runs();

    // Bold like the common control's title when every month of a year fits so; otherwise
    // plain, so that a long month name never loses letters.
    const MonthTitleFormat titleFormat(locale);
    std::array<QString, 12> titles;
    for (int m = 1; m <= 12; ++m) {
        titles[m - 1] = titleFormat.format(QDate(2000, m, 1));
    }
    const int titleRoom = layout.titleTextRect.width() - 2 * TextAir;
    titleStrike = widest(font, titles) + strike <= titleRoom ? strike : 0;
    titleTextOffset = (layout.titleRect.height() - fm.height()) / 2;

    // The today line, bold after its mark if it fits; it gives up the bold, then the mark,
    // before it gives up letters.
    const QString line = todayLine(locale, today);
    const int width = textAdvance(line, font);
    const int markedRoom = layout.todayTextRect.width() - TextAir;
    const int fullRoom = layout.todayRect.width() - 2 * TextAir;
    todayText = line;
    if (width + strike <= markedRoom) {
        todayStrike = strike;
        todayMark = true;
    } else if (width <= markedRoom) {
        todayStrike = 0;
        todayMark = true;
    } else if (width + strike <= fullRoom) {
        todayStrike = strike;
        todayMark = false;
    } else {
        todayStrike = 0;
        todayMark = false;
        todayText = fm.elidedText(line, Qt::ElideRight, fullRoom);
    }
    const QRect foot = layout.todayRect;
    const int todayTop = foot.top() + (foot.height() - fm.height()) / 2;
    if (todayMark) {
        // Beside the mark: from its right, or right to left up to its left.
        todayBox = layout.todayTextRect;
        const int inked = textAdvance(todayText, font) + todayStrike;
        todayPosition =
            QPoint(direction == Qt::RightToLeft ? todayBox.right() + 1 - inked : todayBox.left(),
                   todayTop);
    } else {
        todayBox = foot;
        const int inked = textAdvance(todayText, font) + todayStrike;
        todayPosition = QPoint(foot.left() + (foot.width() - inked) / 2, todayTop);
    }
    prepareWithFaces(todayStaticText, todayText, font);
}

} // namespace obrin

/*
 * Maps the design's font family to substitute faces and builds plain fonts from the design's
 * entries; the family name is converted once and kept in a function-local static.
 */
#include "FormFonts.h"

#include "FormDesign.h"

#include <QStringList>

namespace obrin {

namespace {
const QString &designFamily() {
    static const QString family = design::toQString(design::kFontFamily);
    return family;
}
} // namespace

void installFontSubstitutes() {
    const QStringList substitutes{QStringLiteral("Monapo"), QStringLiteral("IPAPGothic"),
                                  QStringLiteral("Noto Sans CJK JP")};
    // Comparing first keeps a repeat call from touching the table; otherwise the old list is
    // removed so the three faces replace it instead of adding to it.
    if (QFont::substitutes(designFamily()) != substitutes) {
        QFont::removeSubstitutions(designFamily());
        QFont::insertSubstitutions(designFamily(), substitutes);
    }
}

QFont designFont(const design::Font &designed) {
    QFont font(design::toQString(designed.family));
    font.setPixelSize(designed.pixels());
    // Every style flag is set explicitly, so the font depends only on family and pixel height.
    font.setStyleHint(QFont::SansSerif);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace obrin

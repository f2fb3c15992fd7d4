#include "DesignFonts.h"

#include <QStringList>

namespace obrin {

namespace {
const QString &designFamily() {
    static const QString family = QString::fromUtf8(design::kFontFamily);
    return family;
}
} // namespace

void installFontSubstitutes() {
    const QStringList substitutes{QStringLiteral("Monapo"), QStringLiteral("IPAPGothic"),
                                  QStringLiteral("Noto Sans CJK JP")};
    if (QFont::substitutes(designFamily()) != substitutes) {
        QFont::removeSubstitutions(designFamily());
        QFont::insertSubstitutions(designFamily(), substitutes);
    }
}

QFont designFont(const design::Font &designed) {
    QFont font(QString::fromUtf8(designed.family));
    font.setPixelSize(designed.pixels());
    font.setStyleHint(QFont::SansSerif);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Every property the design's, those left at Qt's defaults included: a property not marked
    // as set is filled from the application font wherever the font is resolved (a widget's
    // font, a painter on a pixmap), and a platform theme replaces that font after start-up
    // (qt6ct, the gtk3 theme), with a face, style name, spacing or hinting of its own.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace obrin

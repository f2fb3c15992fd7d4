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
    return font;
}

} // namespace obrin

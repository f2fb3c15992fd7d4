#include "ScriptFaces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>
#include <QStaticText>
#include <QTransform>

#include <cmath>
#include <limits>
#include <optional>

namespace obrin {

namespace {

// Scripts the Japanese face is made for, or whose letters it draws at their own width.
bool isFacesOwnScript(QChar::Script script) {
    switch (script) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

QFontDatabase::WritingSystem writingSystemOf(QChar::Script script) {
    switch (script) {
    case QChar::Script_Greek:
        return QFontDatabase::Greek;
    case QChar::Script_Cyrillic:
        return QFontDatabase::Cyrillic;
    case QChar::Script_Armenian:
        return QFontDatabase::Armenian;
    case QChar::Script_Hebrew:
        return QFontDatabase::Hebrew;
    case QChar::Script_Arabic:
        return QFontDatabase::Arabic;
    case QChar::Script_Georgian:
        return QFontDatabase::Georgian;
    default:
        return QFontDatabase::Any;
    }
}

// Whether `raw` draws `letter` a full em wide or more, as a face drawing it for a column of
// kanji does; a face made for the script draws a Cyrillic or Greek letter well under an em.
bool drawsFullWidth(const QRawFont &raw, char32_t letter) {
    if (!raw.isValid() || !raw.supportsCharacter(letter)) {
        return false;
    }
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&letter, 1));
    if (glyphs.size() != 1 || glyphs.front() == 0) {
        return false;
    }
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    return !advances.isEmpty() && advances.front().x() >= 0.9 * raw.pixelSize();
}

// A face for `letter` that draws it at its own width: the desktop's own face, else its
// sans-serif face, else any face that has the script.
std::optional<QString> ownFaceFor(char32_t letter, QChar::Script script, const QFont &font) {
    QStringList candidates = QFontDatabase::systemFont(QFontDatabase::GeneralFont).families();
    QFont sans(QStringLiteral("Sans Serif"));
    sans.setStyleHint(QFont::SansSerif);
    candidates << QFontInfo(sans).family();
    if (const auto system = writingSystemOf(script); system != QFontDatabase::Any) {
        for (const QString &family : QFontDatabase::families(system)) {
            if (!QFontDatabase::isFixedPitch(family)) {
                candidates << family;
            }
        }
    }
    for (const QString &family : candidates) {
        QFont face(font);
        face.setFamilies({family});
        const QRawFont raw = QRawFont::fromFont(face);
        if (raw.isValid() && raw.supportsCharacter(letter) && !drawsFullWidth(raw, letter) &&
            raw.familyName().compare(family, Qt::CaseInsensitive) == 0) {
            return family;
        }
    }
    return std::nullopt;
}

// What was found for a font and a script: the face its words take (none: the font's own).
struct Choice {
    bool decided = false;
    std::optional<QString> family;
};

// The face the words of a script take in `font`, found once per font and script: the font's
// own face has the letter at its own width, or lacks it (Qt's fallback then finds one), or draws
// it full-width, and only then is another face chosen.
std::optional<QString> otherFaceFor(char32_t letter, QChar::Script script, const QFont &font) {
    static QHash<QString, Choice> choices;
    Choice &choice = choices[font.key() + QChar(u'|') + QString::number(int(script))];
    if (!choice.decided) {
        const QRawFont own = QRawFont::fromFont(font);
        // A letter the face lacks tells nothing of how it draws the script (the Japanese face
        // has Greek, but not its accented letters): the next letter decides.
        if (!own.supportsCharacter(letter)) {
            return std::nullopt;
        }
        choice.decided = true;
        if (drawsFullWidth(own, letter)) {
            choice.family = ownFaceFor(letter, script, font);
        }
    }
    return choice.family;
}

struct FaceRun {
    qsizetype start;
    qsizetype length;
    QString family;
};

// The words of `text` that take another face, in order.
QList<FaceRun> faceRuns(const QString &text, const QFont &font) {
    QList<FaceRun> runs;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        while (i < size && text.at(i).isSpace()) {
            ++i;
        }
        const qsizetype start = i;
        std::optional<QString> family;
        while (i < size && !text.at(i).isSpace()) {
            char32_t c = text.at(i).unicode();
            qsizetype units = 1;
            if (text.at(i).isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
                units = 2;
            }
            const QChar::Script script = QChar::script(c);
            if (!family && QChar::isLetter(c) && !isFacesOwnScript(script)) {
                family = otherFaceFor(c, script, font);
            }
            i += units;
        }
        if (family) {
            runs.append({start, i - start, *family});
        }
    }
    return runs;
}

QFont withFamily(const QFont &font, const QString &family) {
    QFont face(font);
    face.setFamilies({family});
    return face;
}

} // namespace

QList<QTextLayout::FormatRange> otherFaceRuns(const QString &text, const QFont &font) {
    QList<QTextLayout::FormatRange> formats;
    for (const FaceRun &run : faceRuns(text, font)) {
        QTextLayout::FormatRange range;
        range.start = int(run.start);
        range.length = int(run.length);
        range.format.setFont(withFamily(font, run.family), QTextCharFormat::FontPropertiesAll);
        formats.append(range);
    }
    return formats;
}

QFont faceForText(const QString &text, const QFont &font) {
    const QList<FaceRun> runs = faceRuns(text, font);
    return runs.isEmpty() ? font : withFamily(font, runs.front().family);
}

int textAdvance(const QString &text, const QFont &font) {
    const QList<QTextLayout::FormatRange> formats = otherFaceRuns(text, font);
    if (formats.isEmpty()) {
        return QFontMetrics(font).horizontalAdvance(text);
    }
    QTextLayout layout(text, font);
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(std::numeric_limits<int>::max() / 2);
    }
    layout.endLayout();
    return line.isValid() ? int(std::ceil(line.naturalTextWidth())) : 0;
}

QString textWithFaces(const QString &text, const QFont &font) {
    const QList<FaceRun> runs = faceRuns(text, font);
    if (runs.isEmpty()) {
        return {};
    }
    QString html;
    qsizetype at = 0;
    for (const FaceRun &run : runs) {
        html += text.mid(at, run.start - at).toHtmlEscaped();
        html +=
            QStringLiteral("<span style=\"font-family:'%1'\">%2</span>")
                .arg(run.family.toHtmlEscaped(), text.mid(run.start, run.length).toHtmlEscaped());
        at = run.start + run.length;
    }
    html += text.mid(at).toHtmlEscaped();
    // One line, as plain text gives: a rich text without a width of its own is wrapped.
    return QStringLiteral("<nobr>%1</nobr>").arg(html);
}

void prepareWithFaces(QStaticText &target, const QString &text, const QFont &font) {
    const QString rich = textWithFaces(text, font);
    if (rich.isEmpty()) {
        target.setTextFormat(Qt::PlainText);
        target.setText(text);
    } else {
        target.setTextFormat(Qt::RichText);
        target.setText(rich);
    }
    target.prepare(QTransform(), font);
}

} // namespace obrin

#include "printengine/emfplayer/GdiFont.h"

#include "printengine/emfplayer/SymbolEncoding.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPointF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDefaultPixelHeight = 12;
// Bounds that no report comes near (a page at 600 pixels per inch is 7016
// pixels tall) and that keep a damaged metafile from asking the rasteriser
// for glyphs of gigabytes.
constexpr double kLargestEm = 10000;
constexpr double kStretchLimit = 20;

QString StripRegionSuffix(const std::string& face) {
    QString name = QString::fromStdString(face).trimmed();
    if (name.endsWith(QStringLiteral(" CE"), Qt::CaseInsensitive)) name.chop(3);
    return name.trimmed();
}

// The installed family of that name: the font database may add the foundry
// ("Standard Symbols PS [urw]") and hold the face from several foundries, of
// which only some carry the characters needed.
QString FindFamily(const QString& name, char32_t needed) {
    for (const QString& family : QFontDatabase::families()) {
        const bool sameName = family.compare(name, Qt::CaseInsensitive) == 0 ||
                              family.startsWith(name + QStringLiteral(" ["), Qt::CaseInsensitive);
        if (!sameName) continue;
        if (needed == 0 || QRawFont::fromFont(QFont(family)).supportsCharacter(needed)) return family;
    }
    return {};
}

QFont MakeFont(const QString& family, double emPixels, const GdiLogFont& lf) {
    QFont font(family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(emPixels))));
    int weight = lf.weight;
    if (weight < 100 || weight > 900) weight = 400;
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(lf.italic);
    font.setUnderline(lf.underline);
    font.setStrikeOut(lf.strikeOut);
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

QString InstalledFamilyFor(const std::string& face) {
    // Resolved once per face name for the process: the installed fonts do not change under us.
    static QHash<QString, QString> resolved;
    const QString key = QString::fromStdString(face);
    if (const auto it = resolved.constFind(key); it != resolved.constEnd()) return *it;

    const QString base = StripRegionSuffix(face);
    const bool symbol = IsSymbolFace(face);
    QString candidate = base;
    if (symbol) candidate = QStringLiteral("Standard Symbols PS");
    else if (base.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
        candidate = QStringLiteral("Liberation Sans");
    else if (base.compare(QStringLiteral("Times New Roman"), Qt::CaseInsensitive) == 0)
        candidate = QStringLiteral("Liberation Serif");
    else if (base.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0)
        candidate = QStringLiteral("Liberation Mono");
    // The system face of the old screens is a plain sans serif.
    else if (base.compare(QStringLiteral("System"), Qt::CaseInsensitive) == 0)
        candidate = QStringLiteral("Liberation Sans");

    // The Symbol face must show Greek; a serif face with Greek is its second best.
    const char32_t needed = symbol ? U'\u03C3' : 0;
    QString family = candidate.isEmpty() ? QString() : FindFamily(candidate, needed);
    if (family.isEmpty() && symbol) family = FindFamily(QStringLiteral("Liberation Serif"), needed);
    if (family.isEmpty()) family = FindFamily(QStringLiteral("Liberation Sans"), 0);
    if (family.isEmpty()) family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    resolved.insert(key, family);
    return family;
}

QString UnicodeSymbolFamily() {
    static const QString family = [] {
        for (const char* name : {"Liberation Serif", "DejaVu Serif"})
            if (QString found = FindFamily(QString::fromLatin1(name), U'\u03C3'); !found.isEmpty()) return found;
        return QString();
    }();
    return family;
}

GdiFont::GdiFont(const GdiLogFont& logFont, bool unicodeSymbolText)
    : logFont_(logFont), family_(InstalledFamilyFor(logFont.face)), symbol_(IsSymbolFace(logFont.face)) {
    // A positive height is the cell (ascent + descent); find the em that gives it.
    double em = kDefaultPixelHeight;
    if (logFont.height < 0) {
        em = -static_cast<double>(logFont.height);
    } else if (logFont.height > 0) {
        const QRawFont probe = QRawFont::fromFont(MakeFont(family_, 1000, logFont));
        const double cellPerEm = probe.isValid() ? (probe.ascent() + probe.descent()) / probe.pixelSize() : 1.0;
        em = logFont.height / (cellPerEm > 0 ? cellPerEm : 1.0);
    }
    em = std::clamp(em, 1.0, kLargestEm);
    const QFont font = MakeFont(family_, em, logFont);
    raw_ = QRawFont::fromFont(font);
    if (!raw_.isValid()) return;
    raw_.setPixelSize(em);
    if (symbol_ && unicodeSymbolText && !UnicodeSymbolFamily().isEmpty()) {
        unicodeRaw_ = QRawFont::fromFont(MakeFont(UnicodeSymbolFamily(), em, logFont));
        if (unicodeRaw_.isValid()) unicodeRaw_.setPixelSize(em);
    }
    ascent_ = raw_.ascent();
    descent_ = raw_.descent();
    if (logFont.width > 0) {
        const double natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0) xStretch_ = std::clamp(logFont.width / natural, 1 / kStretchLimit, kStretchLimit);
    }
}

QString GdiFont::displayText(const QString& text) const { return symbol_ ? SymbolTextToUnicode(text) : text; }

int GdiFont::cellHeight() const { return static_cast<int>(std::lround(ascent_ + descent_)); }

std::vector<int> GdiFont::advances(const QString& text) const {
    std::vector<int> result(static_cast<std::size_t>(text.size()), 0);
    if (!isValid() || text.isEmpty()) return result;
    const QString shown = displayText(text);
    const QList<quint32> glyphs = raw_.glyphIndexesForString(shown);
    const QList<QPointF> glyphAdvances = raw_.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    // Glyphs follow the code points; spread them back over UTF-16 units.
    double exact = 0;
    long placed = 0;
    qsizetype glyph = 0;
    for (qsizetype i = 0; i < shown.size() && i < text.size(); ++i) {
        if (shown.at(i).isLowSurrogate()) continue;
        if (glyph < glyphAdvances.size()) exact += glyphAdvances[glyph].x() * xStretch_;
        ++glyph;
        const long position = std::lround(exact);
        result[static_cast<std::size_t>(i)] = static_cast<int>(position - placed);
        placed = position;
    }
    return result;
}

void GdiFont::draw(QPainter& painter, const QPointF& origin, const QString& text, const std::vector<int>& advances,
                   const QColor& colour) const {
    if (!isValid() || text.isEmpty()) return;
    const QString shown = displayText(text);
    // The same advances either way: only the glyphs' source differs.
    bool unicode = unicodeRaw_.isValid();
    for (qsizetype i = 0; unicode && i < shown.size(); ++i)
        if (!shown.at(i).isSurrogate() && !unicodeRaw_.supportsCharacter(shown.at(i))) unicode = false;
    const QRawFont& face = unicode ? unicodeRaw_ : raw_;
    const QList<quint32> glyphs = face.glyphIndexesForString(shown);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    double x = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i).isLowSurrogate()) continue;
        positions.append(QPointF(x / xStretch_, 0));
        if (static_cast<std::size_t>(i) < advances.size()) x += advances[static_cast<std::size_t>(i)];
    }
    positions.resize(glyphs.size());

    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setUnderline(logFont_.underline);
    run.setStrikeOut(logFont_.strikeOut);

    painter.save();
    painter.translate(origin);
    painter.rotate(-escapementDegrees());
    painter.scale(xStretch_, 1.0);
    painter.setPen(colour);
    painter.drawGlyphRun(QPointF(0, 0), run);
    painter.restore();
}

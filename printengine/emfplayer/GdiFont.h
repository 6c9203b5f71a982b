#pragma once

#include <QColor>
#include <QRawFont>
#include <QString>

#include <string>
#include <vector>

class QPainter;
class QPointF;

// A logical font as a metafile records it (the fields of a LOGFONT), in the
// pixels of the surface it is drawn on.
struct GdiLogFont {
    int height = 0;      // < 0: character (em) height; > 0: cell height; 0: 12 pixels
    int width = 0;       // average character width; 0: the face's own proportions
    int escapement = 0;  // baseline direction, tenths of a degree counter-clockwise
    int weight = 400;    // 100..900
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 1;
    std::string face;  // as the page descriptions name it ("Arial CE", "Symbol")
};

// The installed family that stands in for a face name: " CE" is dropped and
// the Windows core faces map onto their metric-compatible families (Arial to
// Liberation Sans, Times New Roman to Liberation Serif, Courier New to
// Liberation Mono, Symbol to Standard Symbols PS). An unknown face that is
// installed is used as it is; anything else falls back to Liberation Sans.
// Always names a family the font database holds (or the system font's); for
// the Symbol face one that has the Greek letters.
QString InstalledFamilyFor(const std::string& face);

// An installed face whose character map gives the Greek letters their own
// glyphs (Liberation Serif, else DejaVu Serif); empty when none is installed.
QString UnicodeSymbolFamily();

// A logical font resolved onto an installed font (em heights kept within 1 to
// 10000 pixels, width scaling within 1/20 to 20): measures text as GDI would
// with integer advances, and draws it with those advances. Text in the Symbol
// face is measured and drawn as the Greek letters and signs it shows.
class GdiFont {
public:
    // unicodeSymbolText: draw Symbol-face text in UnicodeSymbolFamily where it
    // holds every character (measuring stays with the symbol font).
    explicit GdiFont(const GdiLogFont& logFont, bool unicodeSymbolText = false);

    bool isValid() const { return raw_.isValid(); }
    bool isSymbol() const { return symbol_; }
    const QString& family() const { return family_; }

    // The characters as they appear (Symbol keys mapped; otherwise unchanged).
    QString displayText(const QString& text) const;

    // Integer advance of every UTF-16 unit of text, in pixels along the
    // baseline, rounded so that their running sums follow the exact advances
    // (the second unit of a surrogate pair gets 0).
    std::vector<int> advances(const QString& text) const;

    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    int cellHeight() const;  // ascent + descent, rounded
    double escapementDegrees() const { return logFont_.escapement / 10.0; }

    // Draws text with its left baseline end at origin, the characters placed by
    // the given advances (pixels along the baseline, one per UTF-16 unit),
    // turned by the escapement, in colour.
    void draw(QPainter& painter, const QPointF& origin, const QString& text, const std::vector<int>& advances,
              const QColor& colour) const;

private:
    GdiLogFont logFont_;
    QString family_;
    bool symbol_ = false;
    QRawFont raw_;
    QRawFont unicodeRaw_;    // the Symbol face's text as Unicode; invalid unless asked for
    double xStretch_ = 1.0;  // the width field applied to the face's natural width
    double ascent_ = 0;
    double descent_ = 0;
};

#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

class QPainter;

// Plays an Enhanced Metafile onto a QPainter, record by record, with the
// drawing rules of the system that recorded it:
// - text at its reference point, or at the current position when the text
//   alignment asks for it, each character placed by the recorded advances
//   (Dx), turned by the font's escapement, in the face the name maps onto
//   (the Symbol face drawn as Greek letters);
// - pens one pixel wide (cosmetic) or geometric with their width, caps and
//   joins; white or hollow brushes;
// - rectangles and ellipses inside their box with the right and bottom edges
//   excluded; lines and polylines through pixel centres;
// - stretched device-independent bitmaps.
// Coordinates are the metafile's device pixels; the caller's transform on the
// painter maps them onto the target. Records the program never writes are
// skipped.
class EmfPlayer {
public:
    struct Options {
        // Text in the Symbol face is drawn as the Unicode characters it shows
        // in a face whose character map gives each glyph one character (a
        // serif face with Greek), so that a PDF's text layer reads "σ", not
        // the Latin key "s" that the symbol font maps onto the same glyph.
        // Text with a character that face lacks keeps the symbol font.
        bool unicodeSymbolText = false;
    };

    // Returns false when the bytes are not a metafile or a damaged record
    // stopped the play (what was drawn before it stays drawn).
    static bool play(const std::vector<std::uint8_t>& bytes, QPainter& painter);
    static bool play(const std::vector<std::uint8_t>& bytes, QPainter& painter, const Options& options);

    // The picture on a white image, scale times the metafile's pixel size,
    // covering the device area from (0, 0) to the lower-right corner of the
    // drawing. A null image when the bytes are not a metafile.
    static QImage render(const std::vector<std::uint8_t>& bytes, double scale = 1.0);

    // The size render gives at scale 1, read from the header without playing
    // the records; an empty size when the bytes are not a metafile.
    static QSize size(const std::vector<std::uint8_t>& bytes);
};

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pageformat/FixedFields.h"
#include "platform/Real.h"

// The records of a page description, read from their fixed-column form (see
// LineNormaliser). Every reader returns nothing when a field that is not blank
// does not read (a real field holding letters, for example): such a record is
// skipped as a whole. A blank field is an empty optional; what it means is up
// to the interpreter.
namespace pageformat {

enum class RecordCode {
    Line = 1,
    Polyline = 2,
    Text = 3,
    Ellipse = 4,
    Bitmap = 5,
    Rectangle = 6,
    TextAlign = 7,
    CharSet = 8,
    BottomReserve = 9,
    PageBreak = 10,
    PenColours = 11,
    FontFaces = 12,
    PageNumberText = 13,
    FrameLine = 14,
    KeepTogether = 15,
};

// Codes 1 and 14. Code 14 allows "$" coordinates.
struct LineRecord {
    std::optional<Coord> x, y;
    std::optional<int> drawFlag;  // column 23
    std::optional<int> pen;       // columns 24-25
};
std::optional<LineRecord> readLineRecord(std::string_view fixed, bool frame);

// Code 2; its points follow on their own lines.
struct PolylineRecord {
    int pointCount = 0;  // blank reads as 0
    std::optional<int> pen;
};
std::optional<PolylineRecord> readPolylineRecord(std::string_view fixed);

// One point line of a polyline: two numbers separated by a comma or blanks.
struct PolylinePoint {
    Real x = 0;
    Real y = 0;
};
std::optional<PolylinePoint> readPolylinePoint(std::string_view line);

// The face field (columns 51-80).
enum class FaceChoice { Keep, TableEntry, Name };

// Codes 3 and 13; the text follows on the next line.
struct TextRecord {
    std::optional<Coord> x, y;  // "@" and "$" allowed
    std::optional<int> pen;
    bool fontFieldsBlank = true;  // columns 23-51 all blank
    std::string attributes;       // columns 23-50 as written
    std::optional<Real> hx, hy, cosa, sina;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<int> weight;
    FaceChoice face = FaceChoice::Keep;
    int faceEntry = 0;     // TableEntry: 1..9
    std::string faceName;  // Name: columns 51-80 without trailing blanks
};
std::optional<TextRecord> readTextRecord(std::string_view fixed);

// Codes 4 and 6.
struct ShapeRecord {
    std::optional<Coord> x, y;
    std::optional<int> pen;
    std::optional<Real> width, height;
    std::optional<int> fill;  // column 37
};
std::optional<ShapeRecord> readShapeRecord(std::string_view fixed);

// Code 5; the path follows on the next line.
struct BitmapRecord {
    std::optional<Coord> x, y;
    std::optional<Real> width, height;
};
std::optional<BitmapRecord> readBitmapRecord(std::string_view fixed);

// Codes 7 and 8: the value in column 3 (blank reads as 0).
std::optional<int> readSingleColumnValue(std::string_view fixed);
// Codes 11 and 12: the value in columns 3-4 (blank reads as 0).
std::optional<int> readShortValue(std::string_view fixed);
// Codes 9 and 15: the value in columns 3-12 (blank reads as 0).
std::optional<Real> readLongValue(std::string_view fixed);

// A colour line of record 11: a Windows colour reference (red in the low
// byte, then green, then blue) in the first eight characters, written in
// decimal or, with a "&H" or "0x" prefix, in hexadecimal.
struct ColourRef {
    int red = 0;
    int green = 0;
    int blue = 0;
};
std::optional<ColourRef> readColourLine(std::string_view line);

}  // namespace pageformat

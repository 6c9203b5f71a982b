#include "pageformat/PageRecords.h"

#include <charconv>

namespace pageformat {

namespace {

// A blank-or-integer field: ok with nothing when blank, not ok when it does
// not read.
bool readOptionalInt(std::string_view fixed, int first, int last, std::optional<int>& out) {
    if (isBlank(fixed, first, last)) return true;
    out = readInt(columns(fixed, first, last));
    return out.has_value();
}

bool readOptionalReal(std::string_view fixed, int first, int last, std::optional<Real>& out) {
    if (isBlank(fixed, first, last)) return true;
    out = readReal(columns(fixed, first, last));
    return out.has_value();
}

bool readOptionalCoord(std::string_view fixed, int first, int last, bool allowRelative, std::optional<Coord>& out) {
    const CoordField field = readCoord(columns(fixed, first, last), allowRelative);
    out = field.coord;
    return field.ok;
}

// A single-column switch: on unless blank or "0".
bool isSwitchOn(std::string_view fixed, int column) {
    const char c = columns(fixed, column, column)[0];
    return c != ' ' && c != '\t' && c != '0';
}

}  // namespace

std::optional<LineRecord> readLineRecord(std::string_view fixed, bool frame) {
    LineRecord r;
    if (!readOptionalCoord(fixed, 3, 12, frame, r.x)) return std::nullopt;
    if (!readOptionalCoord(fixed, 13, 22, frame, r.y)) return std::nullopt;
    if (!readOptionalInt(fixed, 23, 23, r.drawFlag)) return std::nullopt;
    if (!readOptionalInt(fixed, 24, 25, r.pen)) return std::nullopt;
    // Only "$" is meaningful in a frame line; "@" does not read there.
    for (const auto& c : {r.x, r.y})
        if (c && c->base == CoordBase::Current) return std::nullopt;
    return r;
}

std::optional<PolylineRecord> readPolylineRecord(std::string_view fixed) {
    PolylineRecord r;
    std::optional<int> count;
    if (!readOptionalInt(fixed, 3, 6, count)) return std::nullopt;
    r.pointCount = count.value_or(0);
    if (!readOptionalInt(fixed, 7, 8, r.pen)) return std::nullopt;
    return r;
}

std::optional<PolylinePoint> readPolylinePoint(std::string_view line) {
    std::string text(line);
    for (char& c : text)
        if (c == ',' || c == '\t') c = ' ';
    std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    std::size_t b = text.find(' ', a);
    if (b == std::string::npos) return std::nullopt;
    std::size_t c = text.find_first_not_of(' ', b);
    if (c == std::string::npos) return std::nullopt;
    std::size_t d = text.find(' ', c);
    const auto x = readReal(std::string_view(text).substr(a, b - a));
    const auto y = readReal(std::string_view(text).substr(c, d == std::string::npos ? std::string::npos : d - c));
    if (!x || !y) return std::nullopt;
    return PolylinePoint{*x, *y};
}

std::optional<TextRecord> readTextRecord(std::string_view fixed) {
    TextRecord r;
    if (!readOptionalCoord(fixed, 3, 11, true, r.x)) return std::nullopt;
    if (!readOptionalCoord(fixed, 12, 20, true, r.y)) return std::nullopt;
    if (!readOptionalInt(fixed, 21, 22, r.pen)) return std::nullopt;
    r.fontFieldsBlank = isBlank(fixed, 23, 51);
    r.attributes = columns(fixed, 23, 50);
    if (r.fontFieldsBlank) return r;
    if (!readOptionalReal(fixed, 23, 27, r.hx)) return std::nullopt;
    if (!readOptionalReal(fixed, 28, 32, r.hy)) return std::nullopt;
    if (!readOptionalReal(fixed, 33, 38, r.cosa)) return std::nullopt;
    if (!readOptionalReal(fixed, 39, 44, r.sina)) return std::nullopt;
    r.italic = isSwitchOn(fixed, 45);
    r.underline = isSwitchOn(fixed, 46);
    r.strikeOut = isSwitchOn(fixed, 47);
    if (!readOptionalInt(fixed, 48, 50, r.weight)) return std::nullopt;
    const char face = columns(fixed, 51, 51)[0];
    if (face == ' ' || face == '\t' || face == '0') {
        r.face = FaceChoice::Keep;
    } else if (face >= '1' && face <= '9') {
        r.face = FaceChoice::TableEntry;
        r.faceEntry = face - '0';
    } else {
        r.face = FaceChoice::Name;
        r.faceName = trimRight(columns(fixed, 51, 80));
    }
    return r;
}

std::optional<ShapeRecord> readShapeRecord(std::string_view fixed) {
    ShapeRecord r;
    if (!readOptionalCoord(fixed, 3, 11, false, r.x)) return std::nullopt;
    if (!readOptionalCoord(fixed, 12, 20, false, r.y)) return std::nullopt;
    if (!readOptionalInt(fixed, 21, 22, r.pen)) return std::nullopt;
    if (!readOptionalReal(fixed, 23, 29, r.width)) return std::nullopt;
    if (!readOptionalReal(fixed, 30, 36, r.height)) return std::nullopt;
    if (!readOptionalInt(fixed, 37, 37, r.fill)) return std::nullopt;
    return r;
}

std::optional<BitmapRecord> readBitmapRecord(std::string_view fixed) {
    BitmapRecord r;
    if (!readOptionalCoord(fixed, 3, 11, false, r.x)) return std::nullopt;
    if (!readOptionalCoord(fixed, 12, 20, false, r.y)) return std::nullopt;
    if (!readOptionalReal(fixed, 21, 27, r.width)) return std::nullopt;
    if (!readOptionalReal(fixed, 28, 34, r.height)) return std::nullopt;
    return r;
}

std::optional<int> readSingleColumnValue(std::string_view fixed) {
    if (isBlank(fixed, 3, 3)) return 0;
    return readInt(columns(fixed, 3, 3));
}

std::optional<int> readShortValue(std::string_view fixed) {
    if (isBlank(fixed, 3, 4)) return 0;
    return readInt(columns(fixed, 3, 4));
}

std::optional<Real> readLongValue(std::string_view fixed) {
    if (isBlank(fixed, 3, 12)) return Real{0};
    return readReal(columns(fixed, 3, 12));
}

std::optional<ColourRef> readColourLine(std::string_view line) {
    std::string s = withoutBlanks(columns(line, 1, 8));
    if (s.empty()) return std::nullopt;
    int base = 10;
    if (s.size() > 2 && (s.starts_with("&H") || s.starts_with("&h") || s.starts_with("0x") || s.starts_with("0X"))) {
        base = 16;
        s.erase(0, 2);
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    if (ec != std::errc() || end != s.data() + s.size() || value < 0 || value > 0xFFFFFF) return std::nullopt;
    return ColourRef{static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                     static_cast<int>((value >> 16) & 0xFF)};
}

}  // namespace pageformat

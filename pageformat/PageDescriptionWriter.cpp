#include "pageformat/PageDescriptionWriter.h"

#include <charconv>

#include "platform/TextFile.h"

namespace pageformat {

std::string formatMillimetres(Real value) {
    char buffer[48];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string out = ec == std::errc() ? std::string(buffer, end) : std::string("0");
    if (out == "-0") out = "0";
    if (out.find('.') == std::string::npos) out += '.';
    return out;
}

void PageDescriptionWriter::comment(std::string_view text) { lines_.push_back(";" + std::string(text)); }

void PageDescriptionWriter::line(Real x, Real y, int drawFlag, int pen) {
    lines_.push_back("1," + formatMillimetres(x) + "," + formatMillimetres(y) + "," + std::to_string(drawFlag) + "," +
                     std::to_string(pen));
}

void PageDescriptionWriter::frameLine(const CoordText& x, const CoordText& y, int drawFlag, int pen) {
    lines_.push_back("14," + x.text + "," + y.text + "," + std::to_string(drawFlag) + "," + std::to_string(pen));
}

void PageDescriptionWriter::polyline(const std::vector<std::pair<Real, Real>>& points, int pen) {
    lines_.push_back("2," + std::to_string(points.size()) + "," + std::to_string(pen));
    for (const auto& [x, y] : points) lines_.push_back(formatMillimetres(x) + " " + formatMillimetres(y));
}

void PageDescriptionWriter::textRecord(int code, const CoordText& x, const CoordText& y, int pen, const TextFont* font,
                                       std::string_view text) {
    std::string record = std::to_string(code) + "," + x.text + "," + y.text + "," + std::to_string(pen);
    if (font) {
        record += "," + formatMillimetres(font->hx) + "," + formatMillimetres(font->hy) + "," +
                  formatMillimetres(font->cosa) + "," + formatMillimetres(font->sina) + "," +
                  (font->italic ? "1" : "0") + "," + (font->underline ? "1" : "0") + "," +
                  (font->strikeOut ? "1" : "0") + "," + std::to_string(font->weight) + "," +
                  (font->faceName.empty() ? std::to_string(font->faceEntry) : font->faceName);
    }
    lines_.push_back(std::move(record));
    lines_.emplace_back(text);
}

void PageDescriptionWriter::text(const CoordText& x, const CoordText& y, int pen, const TextFont* font,
                                 std::string_view text) {
    textRecord(3, x, y, pen, font, text);
}

void PageDescriptionWriter::pageNumberText(const CoordText& x, const CoordText& y, int pen, const TextFont* font,
                                           std::string_view text) {
    textRecord(13, x, y, pen, font, text);
}

void PageDescriptionWriter::shape(int code, Real x, Real y, int pen, Real width, Real height, int fill) {
    lines_.push_back(std::to_string(code) + "," + formatMillimetres(x) + "," + formatMillimetres(y) + "," +
                     std::to_string(pen) + "," + formatMillimetres(width) + "," + formatMillimetres(height) + "," +
                     std::to_string(fill));
}

void PageDescriptionWriter::ellipse(Real x, Real y, int pen, Real width, Real height, int fill) {
    shape(4, x, y, pen, width, height, fill);
}

void PageDescriptionWriter::rectangle(Real x, Real y, int pen, Real width, Real height, int fill) {
    shape(6, x, y, pen, width, height, fill);
}

void PageDescriptionWriter::bitmap(Real x, Real y, Real width, Real height, std::string_view path) {
    lines_.push_back("5," + formatMillimetres(x) + "," + formatMillimetres(y) + "," + formatMillimetres(width) + "," +
                     formatMillimetres(height));
    lines_.emplace_back(path);
}

void PageDescriptionWriter::textAlign(int value) { lines_.push_back("7," + std::to_string(value)); }

void PageDescriptionWriter::charSet(int value) { lines_.push_back("8," + std::to_string(value)); }

void PageDescriptionWriter::bottomReserve(Real millimetres) { lines_.push_back("9," + formatMillimetres(millimetres)); }

void PageDescriptionWriter::pageBreak() { lines_.push_back("10"); }

void PageDescriptionWriter::penColours(const std::vector<int>& colourRefs) {
    lines_.push_back("11," + std::to_string(colourRefs.size()));
    for (int c : colourRefs) lines_.push_back(std::to_string(c));
}

void PageDescriptionWriter::fontFaces(const std::vector<std::string>& faces) {
    lines_.push_back("12," + std::to_string(faces.size()));
    for (const auto& f : faces) lines_.push_back(f);
}

void PageDescriptionWriter::keepTogether(Real millimetres) { lines_.push_back("15," + formatMillimetres(millimetres)); }

bool PageDescriptionWriter::save(const std::filesystem::path& file) const {
    return WriteCp1250LinesAtomic(file, lines_).ok;
}

}  // namespace pageformat

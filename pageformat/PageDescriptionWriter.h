#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Real.h"

// Builds a page-description file record by record, in the comma form the
// design program writes ("3,6.,12.5,1,1.45,3.,1.,0.,0,0,0,400,5" followed by
// the text). Lines are UTF-8 in memory; save() stores them in code page 1250
// with CR LF. Lengths are millimetres; y is the galley coordinate in the
// first file and the page coordinate in the continuation template.
namespace pageformat {

// A number the way the files write it: shortest form that reads back to the
// same single-precision value, always with a full stop ("178.", "12.5",
// "-0.1").
std::string formatMillimetres(Real value);

// A coordinate field of a text or frame-line record: blank, a plain value,
// "@" (relative to the current position) or "$" (from the far edge).
struct CoordText {
    std::string text;
    static CoordText blank() { return {}; }
    static CoordText at(Real v) { return {formatMillimetres(v)}; }
    static CoordText fromCurrent(Real v) { return {"@" + formatMillimetres(v)}; }
    static CoordText fromFarEdge(Real v) { return {"$" + formatMillimetres(v)}; }
};

// The font fields of a text record (columns 23-80 once normalised).
struct TextFont {
    Real hx = 1.6f;  // character width, mm
    Real hy = 3.5f;  // character height, mm
    Real cosa = 1;   // baseline direction
    Real sina = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int weight = 400;   // 400 normal, 700 bold
    int faceEntry = 5;  // 1..9: entry of the face table (1 Courier New CE, 2 Symbol, 3 Times New Roman CE, 5 Arial CE)
    std::string faceName;  // used instead of faceEntry when not empty
};

class PageDescriptionWriter {
public:
    void comment(std::string_view text);
    // Record 1: a line from the reference point to (x, y) (drawFlag 1) or a
    // move there (0).
    void line(Real x, Real y, int drawFlag, int pen);
    // Record 14: like line, x and y may be "$" fields.
    void frameLine(const CoordText& x, const CoordText& y, int drawFlag, int pen);
    // Record 2 with its point lines.
    void polyline(const std::vector<std::pair<Real, Real>>& points, int pen);
    // Record 3 with its text line; no font keeps the current font.
    void text(const CoordText& x, const CoordText& y, int pen, const TextFont* font, std::string_view text);
    // Record 13: the text's first digit 1-9 onward becomes the page number.
    void pageNumberText(const CoordText& x, const CoordText& y, int pen, const TextFont* font, std::string_view text);
    // Records 4 and 6: centre, half-axes (ellipse) or sides (rectangle);
    // fill 0 white, 1 outline only.
    void ellipse(Real x, Real y, int pen, Real width, Real height, int fill);
    void rectangle(Real x, Real y, int pen, Real width, Real height, int fill);
    // Record 5: top-left corner, size on paper, path of an uncompressed BMP.
    void bitmap(Real x, Real y, Real width, Real height, std::string_view path);
    void textAlign(int value);                              // record 7: 0 left, 1 right, 2 centred
    void charSet(int value);                                // record 8: 1 Cyrillic, else Central European
    void bottomReserve(Real millimetres);                   // record 9
    void pageBreak();                                       // record 10
    void penColours(const std::vector<int>& colourRefs);    // record 11: 0x00BBGGRR each
    void fontFaces(const std::vector<std::string>& faces);  // record 12
    void keepTogether(Real millimetres);                    // record 15

    const std::vector<std::string>& lines() const { return lines_; }
    // Replaces the file atomically; false when it could not be written.
    bool save(const std::filesystem::path& file) const;

private:
    void textRecord(int code, const CoordText& x, const CoordText& y, int pen, const TextFont* font,
                    std::string_view text);
    void shape(int code, Real x, Real y, int pen, Real width, Real height, int fill);

    std::vector<std::string> lines_;
};

}  // namespace pageformat

#include "input/LoadPictures.h"

#include <algorithm>
#include <vector>

#include "input/ShapeLine.h"

using namespace picture;

namespace {

using Section = LoadPictureSection;
using Suction = LoadPictureSuction;

// Picture geometry in a 200 x 192 frame.
constexpr double kTop = 72;            // upper flange
constexpr double kBottom = 170;        // lower flange
constexpr double kRafterWeb = 182;     // rafter top when the cleat carries the purlin
constexpr double kRafterFlange = 171;  // rafter top when the lower flange bears on it
const Colour kSuctionColour{0, 64, 144};
const Colour kCleatColour{200, 200, 200};
const Font kLoadFont{kSansFamily, 17};

SketchShape ShapeOf(Section section) {
    switch (section) {
    case Section::Sigma: return SketchShape::Sigma;
    case Section::Zed: return SketchShape::LippedZed;
    case Section::Channel: break;
    }
    return SketchShape::LippedChannel;
}

ShapeLineSizes SizesOf(Section section) {
    ShapeLineSizes s;
    s.web = 70, s.top = kTop, s.height = kBottom - kTop, s.flange = 52, s.lip = 20;
    if (section == Section::Sigma) s.straightWeb = 28, s.stiffener = 12;
    if (section == Section::Zed) s.web = 100, s.flange = 50, s.lowerFlange = 44, s.lean = 8;
    return s;
}

// Where the flanges reach across, x from left to right.
struct Flanges {
    double upperLeft, upperRight, lowerLeft, lowerRight;
};

Flanges FlangesOf(SketchShape shape, const ShapeLineSizes& s) {
    if (shape == SketchShape::LippedZed) return {s.web - s.flange, s.web, s.web, s.web + s.lowerFlange};
    return {s.web, s.web + s.flange, s.web, s.web + s.flange};
}

// Trapezoidal sheeting: pans bearing on the upper flange, ribs above, and the
// fastener through the pan into the flange.
void AddSheeting(Picture& p, double panCentre) {
    const double pan = kTop - 1.5, crest = kTop - 11;
    const double period = 64, panWidth = 30, slope = 7, crestWidth = period - panWidth - 2 * slope;
    std::vector<Point> line;
    for (double x = panCentre - panWidth / 2 - 3 * period; x < 215; x += period) {
        line.push_back({x, pan});
        line.push_back({x + panWidth, pan});
        line.push_back({x + panWidth + slope, crest});
        line.push_back({x + panWidth + slope + crestWidth, crest});
    }
    const Pen pen{kBlack, 1.5};
    for (std::size_t i = 1; i < line.size(); ++i) p.add(Line{line[i - 1], line[i], pen});
    p.add(Line{{panCentre, pan - 5}, {panCentre, kTop + 5}, pen});
}

// The cleat on the side of the web clear of the lower flange (its left),
// bolted through the web, standing on the rafter.
void AddWebCleat(Picture& p, double web) {
    const double inner = web - 2.5, outer = web - 10;
    p.add(Rectangle{{outer, kBottom - 36, inner - outer, kRafterWeb - (kBottom - 36)}, Pen{kBlack, 1.5}, kCleatColour});
    for (double y : {kBottom - 26, kBottom - 10}) p.add(Line{{web + 4, y}, {outer - 4, y}, Pen{kBlack, 2}});
    AddHatchedStrip(p, 20, kRafterWeb, 180, 7);
}

void AddFlangeBearing(Picture& p, const Flanges& f) {
    const double x = (f.lowerLeft + f.lowerRight) / 2;
    p.add(Line{{x, kBottom - 5}, {x, kRafterFlange + 6}, Pen{kBlack, 1.5}});
    AddHatchedStrip(p, 20, kRafterFlange, 180, 7);
}

void AddLoadName(Picture& p, Point at, std::string_view subscript, Colour colour) {
    Text name;
    name.text = "q";
    name.subscript = subscript;
    name.at = at;
    name.font = kLoadFont;
    name.colour = colour;
    p.add(name);
}

}  // namespace

int LoadPictureNumber(ShapeCode shapeCode, Real suction, int supportType) {
    const int column = suction >= kSignificantSuction ? 1 : suction <= -kSignificantSuction ? 2 : 0;
    const bool throughFlange = supportType == 0;
    const SketchShape shape = SketchShapeOf(shapeCode);
    if (shape == SketchShape::Sigma) return column == 1 ? 3 : column == 2 ? 4 : 13;
    if (shape == SketchShape::LippedZed) {
        if (column == 1) return throughFlange ? 9 : 5;
        if (column == 2) return throughFlange ? 10 : 6;
        return throughFlange ? 15 : 14;
    }
    if (column == 1) return throughFlange ? 7 : 1;
    if (column == 2) return throughFlange ? 8 : 2;
    return throughFlange ? 12 : 11;
}

LoadPictureCase LoadPictureCaseOf(int number) {
    switch (number) {
    case 2: return {Section::Channel, Suction::Pressure, false};
    case 3: return {Section::Sigma, Suction::Uplift, false};
    case 4: return {Section::Sigma, Suction::Pressure, false};
    case 5: return {Section::Zed, Suction::Uplift, false};
    case 6: return {Section::Zed, Suction::Pressure, false};
    case 7: return {Section::Channel, Suction::Uplift, true};
    case 8: return {Section::Channel, Suction::Pressure, true};
    case 9: return {Section::Zed, Suction::Uplift, true};
    case 10: return {Section::Zed, Suction::Pressure, true};
    case 11: return {Section::Channel, Suction::None, false};
    case 12: return {Section::Channel, Suction::None, true};
    case 13: return {Section::Sigma, Suction::None, false};
    case 14: return {Section::Zed, Suction::None, false};
    case 15: return {Section::Zed, Suction::None, true};
    default: return {Section::Channel, Suction::Uplift, false};
    }
}

Picture LoadCasePicture(const LoadPictureCase& c, std::string_view gravitySubscript) {
    Picture p;
    p.frame = kLoadPictureFrame;
    const SketchShape shape = ShapeOf(c.section);
    const ShapeLineSizes sizes = SizesOf(c.section);
    const Flanges f = FlangesOf(shape, sizes);
    AddSheeting(p, (f.upperLeft + f.upperRight) / 2);
    if (c.throughFlange) AddFlangeBearing(p, f);
    else AddWebCleat(p, sizes.web);
    p.add(Polyline{ShapeLine(shape, sizes), Pen{kBlack, 4, Stroke::Solid, Cap::Flat, Join::Round}, 5});

    // Gravity acts vertically; suction normal to the roof, at the flange's
    // far half where its eccentricity puts it.
    const double gravityX = f.upperLeft + 12;
    AddArrow(p, {gravityX, 14}, {gravityX, kTop - 14}, Pen{kBlack, 2}, 10);
    AddLoadName(p, {gravityX - 30, 32}, gravitySubscript, kBlack);
    if (c.suction == Suction::None) return p;
    const double x = f.upperRight - 10;
    const Point roof{x, kTop - 14}, above{x, 14};
    if (c.suction == Suction::Uplift) AddArrow(p, roof, above, Pen{kSuctionColour, 2}, 10);
    else AddArrow(p, above, roof, Pen{kSuctionColour, 2}, 10);
    AddLoadName(p, {x + 7, 32}, "ss", kSuctionColour);
    return p;
}

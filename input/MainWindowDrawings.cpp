#include "input/MainWindowDrawings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "input/ShapeSketch.h"

using namespace picture;

namespace {

const Colour kSteel{40, 60, 140};
const Colour kDimension{0, 110, 0};
const Colour kLoad{200, 0, 0};
const Colour kGround{120, 90, 60};

Font SmallFont(int pixels) { return Font{kSansFamily, pixels}; }

Picture Blank(Size size) {
    Picture p;
    p.frame = size;
    return p;
}

void AddText(Picture& p, Point at, const std::string& text, const Font& font, Colour colour) {
    Text t;
    t.text = text;
    t.at = at;
    t.font = font;
    t.colour = colour;
    p.add(t);
}

void AddCentredText(Picture& p, Rect box, const std::string& text, const Font& font, Colour colour) {
    Text t;
    t.text = text;
    t.anchor = Anchor::Centre;
    t.box = box;
    t.font = font;
    t.colour = colour;
    p.add(t);
}

// The sketch's section line in a unit box: the web at x = 0 from y = 0 down
// to y = 1.
std::vector<Point> UnitLine(SketchShape shape) {
    const ShapeLineSizes s = ShapeSketchSizes(shape);
    std::vector<Point> line = ShapeLine(shape, s);
    for (Point& point : line) point = (point - Point{s.web, s.top}) / s.height;
    return line;
}

// Maps the unit box of a line into `area`, keeping the proportions.
struct Frame {
    double left = 0, top = 0, minX = 0, scale = 1;
    Point map(Point p) const { return {left + (p.x - minX) * scale, top + p.y * scale}; }
};

Frame FrameFor(const std::vector<Point>& line, Rect area) {
    double minX = 0, maxX = 0;
    for (Point p : line) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    const double scale = std::min(area.width / (maxX - minX), area.height);
    return {area.left + (area.width - (maxX - minX) * scale) / 2, area.top + (area.height - scale) / 2, minX, scale};
}

void AddShape(Picture& p, const std::vector<Point>& line, const Frame& f, double width) {
    std::vector<Point> mapped;
    for (Point point : line) mapped.push_back(f.map(point));
    p.add(Polyline{mapped, Pen{kSteel, width, Stroke::Solid, Cap::Round, Join::Round}});
}

void AddHatch(Picture& p, Rect block) {
    p.add(Rectangle{block, Pen{kGround, 1}, Colour{230, 215, 190}});
    for (double x = block.left; x < block.right(); x += 8)
        p.add(Line{{x, block.bottom()}, {std::min(x + block.height, block.right()), block.top}, Pen{kGround, 1}});
}

// A dimension line with ticks and its name beside the middle.
void AddDimension(Picture& p, Point a, Point b, const std::string& name, Point offset, const Font& font) {
    AddTickDimension(p, a, b, kDimension);
    AddText(p, (a + b) / 2 + offset, name, font, kDimension);
}

}  // namespace

Picture SelectorDrawing(SketchShape shape, Size size) {
    Picture p = Blank(size);
    const std::vector<Point> line = UnitLine(shape);
    AddShape(p, line, FrameFor(line, {3, 3, size.width - 6, size.height - 6}), 2);
    return p;
}

Picture GeometryDrawing(SketchShape shape, bool equalRadii, Size size) {
    Picture p = Blank(size);
    Place(p, ShapeSketch(shape, equalRadii), {0, 0, size.width, size.height - 22});
    p.beginPart();
    AddCentredText(p, {0, size.height - 20, size.width, 18},
                   equalRadii ? "t - grubość ścianki, r - promień wewnętrzny"
                              : "t - grubość ścianki, r, r1..r3 - promienie wewnętrzne",
                   SmallFont(13), kBlack);
    return p;
}

Picture SupportDrawing(SketchShape shape, bool throughFlange, Size size) {
    Picture p = Blank(size);
    const Font font = SmallFont(11);
    const double base = size.height - 30;
    const std::vector<Point> line = UnitLine(shape);
    const Frame f = FrameFor(line, {size.width * 0.35, 10, size.width * 0.35, base - 14});
    AddShape(p, line, f, 3);
    AddHatch(p, {8, base, size.width - 16, 14});
    const Rect caption{0, size.height - 15, size.width, 14};
    if (throughFlange) {
        AddCentredText(p, caption, "podparcie poprzez półkę", font, kBlack);
        return p;
    }
    // The cleat: a plate standing on the rafter, bolted to the web.
    const double webX = f.map({0, 0}).x;
    const double cleatTop = f.map({0, 0.3}).y;
    p.add(Rectangle{{webX - 9, cleatTop, 6, base - cleatTop}, Pen{kBlack, 1}, Colour{190, 190, 190}});
    for (double y : {0.45, 0.7}) p.add(Ellipse{{webX - 2, f.map({0, y}).y}, 2.5, 2.5, Pen{kBlack, 1}, kBlack});
    AddCentredText(p, caption, "podparcie poprzez środnik", font, kBlack);
    return p;
}

Picture LoadDirectionsDrawing(SketchShape shape, Size size) {
    Picture p = Blank(size);
    const Font font = SmallFont(13);
    const double slope = 0.25;  // the roof drawn at about 14 degrees
    const Point centre{size.width * 0.42, size.height * 0.58};
    const double h = size.height * 0.5;
    p.beginPart(centre, -std::atan(slope) * 180 / M_PI);
    // The sheeting lies on the upper flange, inclined with the roof.
    p.add(Line{{-size.width * 0.45, -h / 2 - 4}, {size.width * 0.45, -h / 2 - 4}, Pen{kGray, 4}});
    // The section's full height stands under the sheeting: a section wider
    // than the channels' box (the Z) gets a box of its own width with its web
    // on the axis of the purlin.
    const std::vector<Point> line = UnitLine(shape);
    double minX = 0, maxX = 0;
    for (Point point : line) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
    }
    Rect box{-h * 0.3, -h / 2, h * 0.6, h};
    if (maxX - minX > 0.6) box = {h * minX, -h / 2, h * (maxX - minX), h};
    AddShape(p, line, FrameFor(line, box), 3);
    // The suction acts normal to the roof, away from the sheeting.
    AddArrow(p, {-h * 0.45, -h * 0.56}, {-h * 0.45, -h * 0.98}, Pen{kLoad, 2});
    AddText(p, {-h * 0.40, -h * 0.86}, "qss", font, kLoad);
    p.beginPart();
    // The gravity load acts vertically.
    AddArrow(p, {size.width * 0.84, size.height * 0.06}, {size.width * 0.84, size.height * 0.36}, Pen{kBlue, 2});
    AddText(p, {size.width * 0.86, size.height * 0.24}, "qgr", font, kBlue);
    // The axial force along the purlin, seen end on.
    p.add(Ellipse{centre, 6, 6, Pen{kBlack, 1}, std::nullopt});
    p.add(Dot{centre, Pen{kBlack, 1}});
    AddText(p, centre + Point{9, 16}, "N", font, kBlack);
    AddCentredText(p, {0, size.height - 20, size.width, 18}, "połać dachu nachylona pod kątem β", font, kDarkGray);
    return p;
}

Picture SignDrawing(int image, Size size) {
    Picture p = Blank(size);
    const Font font = SmallFont(12);
    const double w = size.width, h = size.height;
    const Rect caption{0, h * 0.62, w, h * 0.35};
    switch (image) {
    case 2:  // axial force: compression is negative
        p.add(Line{{w * 0.3, h * 0.45}, {w * 0.7, h * 0.45}, Pen{kSteel, 4}});
        AddArrow(p, {w * 0.05, h * 0.45}, {w * 0.28, h * 0.45}, Pen{kLoad, 2});
        AddArrow(p, {w * 0.95, h * 0.45}, {w * 0.72, h * 0.45}, Pen{kLoad, 2});
        AddCentredText(p, caption, "N < 0 ściskanie", font, kBlack);
        break;
    case 3:  // moments: gravity bends the span with a negative moment
        p.add(Path{{{PathStep::Kind::Move, {w * 0.1, h * 0.3}, {}},
                    {PathStep::Kind::Quad, {w * 0.9, h * 0.3}, {w * 0.5, h * 0.65}}},
                   Pen{kSteel, 3},
                   std::nullopt});
        AddCentredText(p, caption, "M < 0 od grawitacji", font, kBlack);
        break;
    default:  // loads: gravity down, suction up
        AddArrow(p, {w * 0.3, h * 0.1}, {w * 0.3, h * 0.55}, Pen{kBlue, 2});
        AddArrow(p, {w * 0.7, h * 0.55}, {w * 0.7, h * 0.1}, Pen{kLoad, 2});
        AddText(p, {w * 0.05, h * 0.85}, "qgr > 0", font, kBlue);
        AddText(p, {w * 0.55, h * 0.85}, "qss > 0", font, kLoad);
        break;
    }
    p.add(Rectangle{{0, 0, w - 1, h - 1}, Pen{kGray, 1}, std::nullopt});
    return p;
}

Picture RoofDrawing(Size size) {
    Picture p = Blank(size);
    const Font font = SmallFont(12);
    const double w = size.width, h = size.height;
    const Point eaves{w * 0.08, h * 0.75}, ridge{w * 0.88, h * 0.30};
    // Rafter and sheeting.
    p.add(Line{eaves + Point{0, 10}, ridge + Point{0, 10}, Pen{kGround, 6}});
    p.add(Line{eaves - Point{0, 8}, ridge - Point{0, 8}, Pen{kGray, 2}});
    // Purlins at equal spacing.
    const int purlins = 5;
    for (int i = 0; i < purlins; ++i) {
        const Point at = eaves + (ridge - eaves) * (0.05 + 0.9 * i / (purlins - 1));
        p.add(Rectangle{{at.x - 5, at.y - 6, 10, 14}, Pen{kSteel, 1}, Colour{120, 140, 200}});
    }
    // Names: spacing a between two purlins, roof width b, slope β.
    const Point first = eaves + (ridge - eaves) * 0.05;
    const Point second = eaves + (ridge - eaves) * (0.05 + 0.9 / (purlins - 1));
    AddDimension(p, first - Point{0, 26}, second - Point{0, 26}, "a", {-3, -5}, font);
    AddDimension(p, {eaves.x, h * 0.9}, {ridge.x, h * 0.9}, "b (szerokość połaci)", {-50, 15}, font);
    p.add(Line{eaves, {eaves.x + w * 0.3, eaves.y}, Pen{kBlack, 1, Stroke::Dash}});
    AddText(p, eaves + Point{w * 0.16, -6}, "β", font, kBlack);
    // One rib of the trapezoidal sheet, enlarged.
    const Point rib{w * 0.12, h * 0.12};
    p.add(Polyline{
        {rib, rib + Point{18, 0}, rib + Point{26, 20}, rib + Point{44, 20}, rib + Point{52, 0}, rib + Point{70, 0}},
        Pen{kDarkGray, 2}});
    AddDimension(p, rib + Point{78, 0}, rib + Point{78, 20}, "hbl", {5, 4}, font);
    AddText(p, rib + Point{0, 36}, "tbl - grubość blachy", font, kBlack);
    return p;
}

namespace {

// End conditions of a member in the buckling-length picture.
struct EndConditions {
    const char* mu;
    bool bottomFixed, topFixed, topFree, topSway;
};

// The deflected shape of the buckled member at t (0 at the bottom, 1 at the top).
double Deflection(const EndConditions& c, double t) {
    if (c.topFree) return 1 - std::cos(t * M_PI / 2);
    if (c.bottomFixed && c.topFixed && !c.topSway) return (1 - std::cos(2 * M_PI * t)) / 2;
    if (c.topSway && c.bottomFixed) return (1 - std::cos(M_PI * t)) / 2;
    if (c.topSway) return std::sin(t * M_PI / 2);
    if (c.bottomFixed) return std::sin(1.43 * M_PI * t) * t;
    return std::sin(M_PI * t);
}

// A block for a fixed end, a triangle for a pin.
void AddEnd(Picture& p, Point at, bool fixed, bool below) {
    if (fixed) {
        AddHatch(p, {at.x - 14, below ? at.y : at.y - 8, 28, 8});
        return;
    }
    const double dy = below ? 10 : -10;
    p.add(Polygon{{at, at + Point{-7, dy}, at + Point{7, dy}}, Pen{kBlack, 1}, std::nullopt});
}

}  // namespace

Picture BucklingLengthDrawing(Size size) {
    Picture p = Blank(size);
    const Font font = SmallFont(13);
    // Pinned-pinned, fixed-free, fixed-pinned, fixed-fixed, fixed-fixed with
    // sway, pinned-fixed with sway.
    const EndConditions cases[] = {{"1,0", false, false, false, false}, {"2,0", true, false, true, false},
                                   {"0,7", true, false, false, false},  {"0,5", true, true, false, false},
                                   {"1,0", true, true, false, true},    {"2,0", false, true, false, true}};
    const int n = 6;
    const double cell = size.width / n;
    const double top = 30, bottom = size.height - 50;
    AddCentredText(p, {0, 4, size.width, 20}, "Współczynniki długości wyboczeniowej μ", font, kBlack);
    for (int i = 0; i < n; ++i) {
        const EndConditions& c = cases[i];
        const double x = cell * (i + 0.5);
        p.add(Line{{cell * i, top}, {cell * i, size.height - 4}, Pen{kLightGray, 1}});
        Path curve{{}, Pen{kSteel, 2}, std::nullopt};
        const int steps = 40;
        for (int s = 0; s <= steps; ++s) {
            const double t = s / static_cast<double>(steps);
            const Point point{x + Deflection(c, t) * cell * 0.22, bottom - t * (bottom - top - 20)};
            curve.steps.push_back({s == 0 ? PathStep::Kind::Move : PathStep::Kind::Line, point, {}});
        }
        p.add(curve);
        p.add(Line{{x, bottom}, {x, top + 20}, Pen{kGray, 1, Stroke::Dash}});
        AddEnd(p, {x, bottom}, c.bottomFixed, true);
        if (!c.topFree) AddEnd(p, {x + (c.topSway ? cell * 0.22 : 0), top + 20}, c.topFixed, false);
        AddCentredText(p, {cell * i, size.height - 34, cell, 20}, std::string("μ = ") + c.mu, font, kBlack);
    }
    return p;
}

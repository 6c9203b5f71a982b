/*
 * Draws the sketch of a section: its mid-line, built by ShapeLine from the sizes of
 * ShapeSketchSizes, then the dimension arrows and leader labels that NamesOf gives for that shape.
 * The coordinates in NamesOf are set against those sizes, so a change to one needs the matching
 * change to the other. The leaders of separate bend radii are added only when the radii differ.
 */
#include "input/ShapeSketch.h"

#include <cmath>
#include <string>
#include <vector>

using namespace picture;

namespace {

const Font kLabelFont{kSansFamily, 13};

struct Dimension {
    Point a, b;
    std::string label;
    Point labelOffset;  // from the middle of the dimension line
};

// A label with an arrow to the point of the section it names.
struct Leader {
    Point text;  // centre of the label
    Point target;
    std::string label;
};

struct Names {
    std::vector<Dimension> dimensions;
    std::vector<Leader> leaders;   // always shown (t, r, α, cz ...)
    std::vector<Leader> ownRadii;  // r1.. when the radii differ
};

// Points match ShapeSketchSizes: in the lipped channel, h runs from y 48 to 200 (top 48 plus
// height 152), b from x 52 to 120 (web 52 plus flange 68), and c from 48 to 82 (lip 34).
Names NamesOf(SketchShape shape) {
    switch (shape) {
    case SketchShape::ReturnLipChannel:
        return {{{{28, 48}, {28, 200}, "h", {-13, 0}},
                 {{52, 26}, {120, 26}, "b", {0, -13}},
                 {{142, 48}, {142, 94}, "D", {13, 0}},
                 {{94, 108}, {120, 108}, "dy", {0, 11}}},
                {{{86, 176}, {55, 176}, "t"}, {{80, 74}, {55, 51}, "r"}, {{74, 106}, {94, 96}, "α"}},
                {{{146, 214}, {118, 198}, "r1"}, {{146, 170}, {118, 156}, "r2"}}};
    case SketchShape::Sigma:
        return {{{{28, 48}, {28, 200}, "h", {-13, 0}},
                 {{52, 26}, {120, 26}, "b", {0, -13}},
                 {{142, 48}, {142, 82}, "c", {13, 0}},
                 {{96, 48}, {96, 90}, "D", {11, 0}},
                 {{96, 108}, {96, 140}, "E", {11, 0}},
                 {{52, 184}, {70, 184}, "F", {20, 0}}},
                {{{36, 222}, {54, 202}, "t"}, {{80, 62}, {55, 51}, "r"}},
                {{{146, 214}, {118, 198}, "r1"}, {{36, 146}, {54, 157}, "r2"}, {{92, 160}, {70, 142}, "r3"}}};
    // b1 spans x 28 to 80 (web 80 less flange 52) and b2 spans 80 to 132 (web plus lower flange
    // 52).
    case SketchShape::LippedZed:
        // The height goes on the right, clear of the upper lip and of α.
        return {{{{158, 48}, {158, 200}, "h", {-10, 0}},
                 {{28, 26}, {80, 26}, "b1", {0, -13}},
                 {{80, 214}, {132, 214}, "b2", {0, 11}}},
                {{{58, 124}, {77, 124}, "t"},
                 {{102, 64}, {82, 51}, "r"},
                 {{46, 92}, {24, 72}, "cz"},
                 {{9, 104}, {19, 70}, "α"}},
                {{{12, 36}, {27, 49}, "r1"}}};
    case SketchShape::LippedChannel: break;
    }
    return {{{{28, 48}, {28, 200}, "h", {-13, 0}},
             {{52, 26}, {120, 26}, "b", {0, -13}},
             {{142, 48}, {142, 82}, "c", {13, 0}}},
            {{{86, 124}, {55, 124}, "t"}, {{80, 74}, {55, 51}, "r"}},
            {{{100, 176}, {117, 197}, "r1"}}};
}

void AddLeader(Picture& p, const Leader& leader) {
    const Point d = leader.target - leader.text;
    const double length = std::hypot(d.x, d.y);
    // The arrow starts 8 units from the label centre towards its target so it does not begin
    // inside the text; a target within 9 units gets the label alone. Example: t of the lipped
    // channel, from (86,124) to (55,124), has length 31, so its arrow runs from (78,124).
    if (length > 9) AddArrow(p, leader.text + d * (8 / length), leader.target, Pen{kBlack, 1}, 6);
    AddCentredLabel(p, leader.text, leader.label, kLabelFont);
}

}  // namespace

ShapeLineSizes ShapeSketchSizes(SketchShape shape) {
    ShapeLineSizes s;
    // The defaults serve the lipped channel; the other cases override only what differs, and the Z
    // moves its web to 80 so its upper flange has room on the left.
    s.web = 52, s.top = 48, s.height = 152, s.flange = 68, s.lip = 34;
    switch (shape) {
    case SketchShape::ReturnLipChannel: s.lip = 46, s.returnLip = 26; break;
    case SketchShape::Sigma: s.straightWeb = 42, s.stiffener = 18; break;
    case SketchShape::LippedZed: s.web = 80, s.flange = s.lowerFlange = 52, s.lip = 32, s.lean = 10; break;
    case SketchShape::LippedChannel: break;
    }
    return s;
}

Picture ShapeSketch(SketchShape shape, bool allRadiiEqual) {
    Picture p;
    p.frame = kShapeSketchFrame;
    p.add(
        Polyline{ShapeLine(shape, ShapeSketchSizes(shape)), Pen{kBlack, 5, Stroke::Solid, Cap::Flat, Join::Round}, 8});
    const Names names = NamesOf(shape);
    for (const Dimension& d : names.dimensions) {
        AddArrowDimension(p, d.a, d.b, kBlack);
        // The label sits at the midpoint plus its offset, e.g. h at (28,124) moved by (-13,0) to
        // (15,124).
        AddCentredLabel(p, (d.a + d.b) / 2 + d.labelOffset, d.label, kLabelFont);
    }
    for (const Leader& l : names.leaders) AddLeader(p, l);
    if (!allRadiiEqual)
        for (const Leader& l : names.ownRadii) AddLeader(p, l);
    return p;
}

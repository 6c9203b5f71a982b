#include "section/FreeFlange.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "input/DesignInput.h"
#include "input/ShapeTraits.h"
#include "section/SectionOutline.h"

namespace {

// One piece of the flange part: a straight wall (possibly cut) or a chord.
struct PartSegment {
    int wall = 0;
    Real x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct FlangePart {
    std::vector<PartSegment> segments;
    Real xMax = 0;  // largest positive end abscissa of the straight walls met
};

Real LengthOf(const PartSegment& s) { return SegmentLength(s.x1, s.y1, s.x2, s.y2); }

// Area and x-centroid of the part; the running sums go to the trace after
// every wall.
struct AreaAndAxis {
    Real area = 0;
    Real firstMoment = 0;
    Real axis = 0;  // x_f
};

AreaAndAxis IntegrateArea(const FlangePart& part, Real t, std::ostream* trace) {
    AreaAndAxis r;
    for (std::size_t i = 0; i < part.segments.size(); ++i) {
        const PartSegment& s = part.segments[i];
        const Real dA = t * LengthOf(s);
        r.area += dA;
        r.firstMoment += dA * (s.x1 + s.x2) / 2;
        const bool lastOfWall = i + 1 == part.segments.size() || part.segments[i + 1].wall != s.wall;
        if (trace && lastOfWall) *trace << "Pole pasa " << r.area << "   moment statyczny " << r.firstMoment << '\n';
    }
    r.axis = r.area > 0 ? r.firstMoment / r.area : 0;
    return r;
}

// ∫(x - x_f)² dA of the part about the vertical axis at xf.
Real IntegrateSecondMoment(const FlangePart& part, Real t, Real xf, std::ostream* trace) {
    Real sum = 0;
    for (std::size_t i = 0; i < part.segments.size(); ++i) {
        const PartSegment& s = part.segments[i];
        const Real a = s.x1 - xf;
        const Real b = s.x2 - xf;
        sum += t * LengthOf(s) * ((a + b) * (a + b) / 4 + (a - b) * (a - b) / 12);
        const bool lastOfWall = i + 1 == part.segments.size() || part.segments[i + 1].wall != s.wall;
        if (trace && lastOfWall) *trace << "Element " << s.wall << " Jzf = " << sum << " (razem)\n";
    }
    return sum;
}

struct SymmetricCut {
    Real levelFactor;  // of h - t, above the centroid
    int lastWall;
    int highestWholeArc;  // arcs up to this wall are never cut
    int lipWall;          // its x1 is the lip abscissa
};

// The walk goes down the web at most to its middle wall. A channel's part may
// end in the corner under its flange; the sigma's, cut at a third of h - t,
// in the bends of its stiffener but never in the corner above its web.
SymmetricCut CutOf(ShapeCode shape) {
    const ShapeTraits& s = *FindShapeTraits(shape);
    if (shape == ShapeCode::Sigma) return {0.3333f, s.webMiddle(), s.web.first, s.upperLip};
    return {0.3f, s.webMiddle(), s.upperFlange, s.upperLip};
}

// The walls of the lipped Z.
constexpr const ShapeTraits& kZed = *FindShapeTraits(ShapeCode::LippedZ);

// The upper flange part of the channels and the sigma: walls from the first
// lip down to the level d, the web (or the sigma stiffener) cut there.
FlangePart CutUpperPart(const SectionOutline& outline, const SymmetricCut& cut, Real d) {
    FlangePart part;
    part.segments.reserve(64);
    for (int w = 1; w <= std::min<int>(cut.lastWall, outline.wallCount); ++w) {
        const OutlineWall& wall = outline.walls[w];
        if (!wall.isArc()) {
            PartSegment s{w, wall.x1(), wall.y1(), wall.x2(), std::max<Real>(wall.y2(), 0)};
            const bool isCut = s.y2 < d;
            if (isCut) {
                // A wall that is not plumb is cut at the level along its own line.
                if (std::fabs(s.x1 - s.x2) > 1 && s.y1 != s.y2)
                    s.x2 = s.x1 - (s.x1 - s.x2) * (s.y1 - d) / (s.y1 - s.y2);
                s.y2 = d;
            }
            part.xMax = std::max(part.xMax, s.x2);
            part.segments.push_back(s);
            if (isCut) return part;
            continue;
        }
        for (const ArcChord& c : ArcChords::Forwards(wall, WallStart(outline, w))) {
            PartSegment s{w, c.x1, std::max<Real>(c.y1, 0), c.x2, std::max<Real>(c.y2, 0)};
            if (s.y2 < d && w > cut.highestWholeArc) {
                part.xMax = std::max(part.xMax, s.x2);
                return part;  // the part ends at the last chord above the level
            }
            part.segments.push_back(s);
        }
    }
    return part;
}

FreeFlangeValues SymmetricFreeFlange(const SectionOutline& outline, const DesignInput& input, std::ostream* trace) {
    const SymmetricCut cut = CutOf(outline.shapeCode);
    const Real t = input.thickness;
    const Real d = cut.levelFactor * (input.dimH - t);
    const FlangePart part = CutUpperPart(outline, cut, d);
    const AreaAndAxis area = IntegrateArea(part, t, trace);
    if (trace) *trace << "polozenie osi zf " << area.axis << '\n';
    const Real I = IntegrateSecondMoment(part, t, area.axis, trace);
    const Real xLip = outline.walls[cut.lipWall].x1();
    const Real e = std::max(part.xMax - area.axis, std::fabs(xLip - area.axis));
    const Real W = e > 0 ? I / e : 0;
    if (trace) *trace << "Mniejszy wskaźnik Wzf pasa: " << W << '\n';
    FreeFlangeValues v;
    v.freeFlangeA = area.area;
    v.freeFlangeI = I;
    v.freeFlangeW1 = W;
    v.freeFlangeW2 = W;
    return v;
}

// The Z's upper part: from the upper lip's free edge to the web, the web
// ending at dUp.
FlangePart ZUpperPart(const SectionOutline& outline, Real dUp) {
    FlangePart part;
    part.segments.reserve(64);
    for (int w = kZed.upperEdge(); w <= kZed.web.last; ++w) {
        const OutlineWall& wall = outline.walls[w];
        if (!wall.isArc()) {
            const Real y2 = std::max({wall.y2(), Real(0), dUp});
            part.segments.push_back({w, wall.x1(), wall.y1(), wall.x2(), y2});
            continue;
        }
        for (const ArcChord& c : ArcChords::Forwards(wall, WallStart(outline, w)))
            part.segments.push_back({w, c.x1, c.y1, c.x2, c.y2});
    }
    return part;
}

// The Z's lower part: from the lower lip's free edge back to the web, the web
// starting at dLo; arcs are taken from the start of the wall after them.
FlangePart ZLowerPart(const SectionOutline& outline, Real dLo) {
    FlangePart part;
    part.segments.reserve(64);
    for (int w = kZed.lowerEdge(); w >= kZed.web.first; --w) {
        const OutlineWall& wall = outline.walls[w];
        if (!wall.isArc()) {
            const Real y1 = std::min({wall.y1(), Real(0), dLo});
            part.segments.push_back({w, wall.x1(), y1, wall.x2(), wall.y2()});
            continue;
        }
        for (const ArcChord& c : ArcChords::Backwards(wall, WallStart(outline, w + 1)))
            part.segments.push_back({w, c.x1, c.y1, c.x2, c.y2});
    }
    return part;
}

FreeFlangeValues LippedZFreeFlange(const SectionOutline& outline, const DesignInput& input, std::ostream* trace) {
    const Real t = input.thickness;
    const Real yMid = (outline.walls[kZed.upperFlange].y1() + outline.walls[kZed.lowerFlange].y1()) / 2;
    const Real reach = 0.3f * (input.dimH - t);
    FreeFlangeValues v;

    const FlangePart upper = ZUpperPart(outline, yMid + reach);
    const AreaAndAxis upperArea = IntegrateArea(upper, t, trace);
    if (trace) *trace << "polozenie osi zf (góra) " << upperArea.axis << '\n';
    v.freeFlangeA2 = upperArea.area;
    v.freeFlangeI2 = IntegrateSecondMoment(upper, t, upperArea.axis, trace);
    const Real eUp = std::fabs(outline.walls[kZed.upperLip].x1() - upperArea.axis);
    v.freeFlangeW1 = eUp > 0 ? v.freeFlangeI2 / eUp : 0;
    if (trace) *trace << "Mniejszy wskaźnik absolutnie górnego pasa: " << v.freeFlangeW1 << '\n';

    const FlangePart lower = ZLowerPart(outline, yMid - reach);
    const AreaAndAxis lowerArea = IntegrateArea(lower, t, trace);
    if (trace) *trace << "polozenie osi zf (dół) " << lowerArea.axis << '\n';
    v.freeFlangeA = lowerArea.area;
    v.freeFlangeI = IntegrateSecondMoment(lower, t, lowerArea.axis, trace);
    // The extreme fibre is the free edge of the lip: the end of its wall, which
    // lies farther out than its start whenever the lip is inclined.
    const OutlineWall& lip = outline.walls[kZed.lowerLip];
    const Real eLo = std::max(std::fabs(lip.x1() - lowerArea.axis), std::fabs(lip.x2() - lowerArea.axis));
    v.freeFlangeW2 = eLo > 0 ? v.freeFlangeI / eLo : 0;
    if (trace) *trace << "Mniejszy wskaźnik absolutnie dolnego pasa: " << v.freeFlangeW2 << '\n';
    return v;
}

}  // namespace

FreeFlangeValues ComputeFreeFlange(const SectionOutline& outline, const DesignInput& input, std::ostream* trace) {
    switch (outline.shapeCode) {
    case ShapeCode::LippedChannel:
    case ShapeCode::DoubleLipChannel:
    case ShapeCode::Sigma:
        if (outline.wallCount < CutOf(outline.shapeCode).lastWall) return {};
        return SymmetricFreeFlange(outline, input, trace);
    case ShapeCode::LippedZ:
        if (outline.wallCount < kZed.wallCount) return {};
        return LippedZFreeFlange(outline, input, trace);
    default: return {};
    }
}

/*
 * Computes the substitute end points and notional flat widths b_p of an outline's straight walls
 * and checks b_p / t against per-wall limits. ComputeSubstituteWalls lengthens each straight wall
 * by the corner projections of its neighbours. WalkNotionalWidths then visits the walls in order,
 * writes trace lines, returns a stop at the first wall over its limit, and finally checks the
 * sigma web as a whole. SlendernessLimit chooses the limit from the wall's role in ShapeTraits.
 */
#include "checks/NotionalWidths.h"

#include <cmath>

#include "input/NumberText.h"
#include "input/ShapeTraits.h"
#include "section/PlaneElements.h"

namespace {

// Moves the point by length along direction theta; a negative length moves it backwards.
OutlinePoint Moved(OutlinePoint p, Real theta, Real length) {
    return {p.x + length * std::cos(theta), p.y + length * std::sin(theta)};
}

std::string Coordinates(const SubstituteWall& w) {
    return "Wsp. zastepcze " + FormatNum(w.p1.x) + FormatNum(w.p1.y) + FormatNum(w.p2.x) + FormatNum(w.p2.y);
}

}  // namespace

SubstituteWalls ComputeSubstituteWalls(const SectionOutline& outline) {
    SubstituteWalls walls;
    const int n = outline.wallCount;
    for (int k = 1; k <= n; ++k) {
        const OutlineWall& w = outline.walls[k];
        if (w.isArc()) continue;
        OutlinePoint p1{w.x1(), w.y1()}, p2{w.x2(), w.y2()};
        // The start moves back by the previous element's corner projection and the end moves
        // forward by the next one's, while the first start and last end stay put. Example: a wall
        // from (0,0) to (100,0) with θ = 0 and projections 2 and 3 gives P1 (−2,0), P2 (103,0) and
        // b_p = 105.
        if (k > 1) p1 = Moved(p1, w.theta(), -CornerProjection(outline.walls[k - 1]));
        if (k < n) p2 = Moved(p2, w.theta(), CornerProjection(outline.walls[k + 1]));
        walls[k] = {p1, p2, SegmentLength(p1.x, p1.y, p2.x, p2.y)};
    }
    return walls;
}

std::optional<Real> SlendernessLimit(ShapeCode shapeCode, int wall) {
    const ShapeTraits* s = FindShapeTraits(shapeCode);
    if (!s) return std::nullopt;
    // The edge roles are tested first, so a wall index matching both an edge and a lip or flange
    // gets 50.
    if (wall == s->upperEdge() || wall == s->lowerEdge()) return 50;
    if (wall == s->upperLip || wall == s->lowerLip) return 90;  // a lip that carries a return lip
    if (wall == s->upperFlange || wall == s->lowerFlange) {
        const bool singleFold = shapeCode == ShapeCode::LippedChannel || shapeCode == ShapeCode::LippedZ;
        return singleFold ? 60 : 90;
    }
    // The sigma's web parts have no limit of their own: its whole web is judged.
    if (!s->hasWebStiffener() && s->web.contains(wall)) return 500;
    return std::nullopt;
}

std::optional<Message> CheckWallSlenderness(ShapeCode shapeCode, int wall, Real bp, Real t) {
    const std::optional<Real> limit = SlendernessLimit(shapeCode, wall);
    // A wall of no thickness cannot be judged; the input checks refuse it
    // before any computation, so nothing is stopped here.
    if (!limit || !(t > 0)) return std::nullopt;
    // Only a ratio strictly above the limit stops: an equal ratio passes, and so does a NaN ratio.
    if (!(bp / t > *limit)) return std::nullopt;
    return Message{std::string(kElementSlendernessCaption) + "\n" + FormatDot(bp, "#####.00") + " / " +
                       FormatDot(t, "###.00") + " > " + FormatDot(*limit, "###0"),
                   MessageIcon::Error, kElementSlendernessCaption};
}

Real SigmaWebLength(const SubstituteWalls& walls) {
    const WallRange web = FindShapeTraits(ShapeCode::Sigma)->web;
    const OutlinePoint a = walls[web.first].p1;
    // Measures the straight distance from the first web wall's P1 to the last one's P2, not the
    // sum of the web parts.
    const OutlinePoint b = walls[web.last].p2;
    return SegmentLength(a.x, a.y, b.x, b.y);
}

std::optional<Message> CheckSigmaWebSlenderness(Real webLength, Real t) {
    if (!(t > 0) || !(webLength / t > kSigmaWebLimit)) return std::nullopt;
    return Message{"Przekroczona smukłość środnika\n" + FormatDot(webLength, "#####.00") + " / " +
                       FormatDot(t, "###.00") + " > 500",
                   MessageIcon::Error, kWebSlendernessCaption};
}

Step WalkNotionalWidths(const SectionOutline& outline, const SubstituteWalls& walls, Real t,
                        std::vector<std::string>* trace) {
    // These stops keep Compute off until the next Accept.
    const auto slender = [](const Message& m) { return Stop{m, ComputeAfterStop::DisabledUntilAccept}; };
    int running = 0;
    for (int k = 1; k <= outline.wallCount; ++k) {
        if (outline.walls[k].isArc()) continue;
        // The counter numbers straight walls only, so trace numbers skip arcs.
        ++running;
        if (trace) {
            trace->push_back(running == 1 ? std::string("Pierwszy odcinek pierwszej gałęzi- Sila N")
                                          : "Odcinek " + FormatDot(Real(running), "###") + " - Sila N");
            trace->push_back(Coordinates(walls[k]));
        }
        if (auto stop = CheckWallSlenderness(outline.shapeCode, k, walls[k].bp, t)) return slender(*stop);
    }
    // The sigma web is checked only after every wall has passed, and only when the outline reaches
    // the last web wall.
    if (outline.shapeCode == ShapeCode::Sigma && outline.wallCount >= FindShapeTraits(ShapeCode::Sigma)->web.last)
        if (auto stop = CheckSigmaWebSlenderness(SigmaWebLength(walls), t)) return slender(*stop);
    return Done{};
}

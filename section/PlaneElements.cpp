#include "section/PlaneElements.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "input/DesignInput.h"
#include "input/NumberText.h"
#include "section/SectionOutline.h"

namespace {

struct Point {
    Real x = 0;
    Real y = 0;
};

// Projection length of the arc at wall w, 0 when w is outside the outline or
// not an arc.
Real ProjectionAt(const SectionOutline& outline, int w) {
    if (w < 1 || w > outline.wallCount) return 0;
    return CornerProjection(outline.walls[w]);
}

Point Moved(Point p, Real theta, Real length) {
    return {p.x + length * std::cos(theta), p.y + length * std::sin(theta)};
}

Point StartOf(const OutlineWall& wall) { return {wall.x1(), wall.y1()}; }
Point EndOf(const OutlineWall& wall) { return {wall.x2(), wall.y2()}; }

// Limit of b_p / t for a flange at wall v; 0 when the position fits neither
// a single nor a double edge fold.
Real FlangeLimit(int v, int wallCount) {
    if (v == 3 || v == wallCount - 2) return 60;
    if (v == 5 || v == wallCount - 4) return 90;
    return 0;
}

void WarnWhenSlender(const PlaneElement& e, Real t, UserInterface& ui) {
    if (!(e.width / t > e.limit)) return;
    const bool vertical = std::fabs(e.yEnd - e.yStart) >= std::fabs(e.xEnd - e.xStart);
    ui.showMessage({vertical ? kVerticalTooSlender : kHorizontalTooSlender, MessageIcon::Error, "UWAGA"});
}

void TraceRow(const PlaneElement& e, std::ostream& out) {
    out << FormatDot(e.elementClass, "###0") << "    ";
    for (Real v : {e.xStart, e.yStart, e.xEnd, e.yEnd}) out << FormatDot(v, "#####0.00") << "    ";
    out << '\n';
}

// The last wall of the outline that is a web part (class 3), at or after v.
int LastWebWall(const SectionOutline& outline, int v) {
    int f = v;
    for (int w = v; w <= outline.wallCount; ++w)
        if (!outline.walls[w].isArc() && outline.walls[w].elementClass == 3) f = w;
    return f;
}

}  // namespace

Real CornerProjection(const OutlineWall& arc) {
    if (!arc.isArc()) return 0;
    const Real quarter = arc.phi() / 4;
    return std::fabs(2 * arc.radius() * std::sin(quarter)) * std::cos(quarter);
}

Step ComputePlaneElements(const SectionOutline& outline, Real t, UserInterface& ui, PlaneElementTable& table,
                          std::ostream* trace) {
    table = {};
    const int n = outline.wallCount;
    for (int v = 1; v <= n; ++v) {
        const OutlineWall& wall = outline.walls[v];
        if (wall.isArc() || wall.plateElement == 0) continue;
        if (table.count >= MaxPlaneElements) break;
        const Real theta = wall.theta();
        PlaneElement e;
        e.elementClass = wall.elementClass;
        e.firstWall = e.lastWall = static_cast<std::int16_t>(v);
        Point start = StartOf(wall);
        Point end = EndOf(wall);
        switch (wall.elementClass) {
        case 1:
            e.limit = 50;
            if (v == 1) end = Moved(end, theta, ProjectionAt(outline, v + 1));
            if (v == n) start = Moved(start, theta, -ProjectionAt(outline, v - 1));
            break;
        case 2:
            e.limit = FlangeLimit(v, n);
            if (e.limit == 0) return Stop{{kUndefinedFlangeWall, MessageIcon::Error, "UWAGA"}};
            start = Moved(start, theta, -ProjectionAt(outline, v - 1));
            end = Moved(end, theta, ProjectionAt(outline, v + 1));
            break;
        case 3: {
            e.limit = 500;
            start = Moved(start, theta, -ProjectionAt(outline, v - 1));
            const int f = LastWebWall(outline, v);
            const OutlineWall& last = outline.walls[f];
            end = Moved(EndOf(last), last.theta(), ProjectionAt(outline, f + 1));
            e.lastWall = static_cast<std::int16_t>(f);
            v = f + 1;  // the walk goes on after the corner that ends the web
            break;
        }
        default: break;  // a class the walls never carry: the wall as it stands, no limit
        }
        e.xStart = start.x;
        e.yStart = start.y;
        e.xEnd = end.x;
        e.yEnd = end.y;
        e.width = SegmentLength(start.x, start.y, end.x, end.y);
        table.rows[++table.count] = e;
        if (trace) TraceRow(e, *trace);
        if (e.limit > 0) WarnWhenSlender(e, t, ui);
    }
    return Done{};
}

void FindStiffenerGroups(const SectionOutline& outline, StiffenerGroups& groups, NotionalWidths& widths) {
    groups = {};
    widths = {};
    const int n = outline.wallCount;
    for (int c = 1; c <= n; ++c) {
        const OutlineWall& wall = outline.walls[c];
        if (wall.stiffenerRole != 0) {
            int last = c;
            while (last + 1 <= std::min(c + 6, n) && outline.walls[last + 1].stiffenerRole == wall.stiffenerRole)
                ++last;
            if (groups.stiffenerGroupCount < MaxStiffenerGroups) {
                StiffenerGroup& g = groups.groups[++groups.stiffenerGroupCount];
                g.firstWall = static_cast<std::int16_t>(c);
                g.lastWall = static_cast<std::int16_t>(last);
            }
            c = last;
            continue;
        }
        if (wall.isArc() || widths.count >= MaxNotionalWidths) continue;
        Point start = StartOf(wall);
        Point end = EndOf(wall);
        if (c > 1) start = Moved(start, wall.theta(), -ProjectionAt(outline, c - 1));
        if (c < n) end = Moved(end, wall.theta(), ProjectionAt(outline, c + 1));
        ++widths.count;
        widths.wall[widths.count] = static_cast<std::int16_t>(c);
        widths.width[widths.count] = SegmentLength(start.x, start.y, end.x, end.y);
    }
}

namespace {

void IntegrateGroup(const SectionOutline& outline, Real t, StiffenerGroup& g) {
    Real area = 0, sx = 0, sy = 0;
    ForEachSegment(outline, g.firstWall, g.lastWall, [&](const OutlineSegment& s) {
        const Real dA = t * s.length;
        area += dA;
        sx += dA * (s.x1 + s.x2) / 2;
        sy += dA * (s.y1 + s.y2) / 2;
    });
    g.stiffenerArea = area;
    g.stiffenerCentroidX = area > 0 ? sx / area : 0;
    g.stiffenerCentroidY = area > 0 ? sy / area : 0;
    Real jx = 0, jy = 0, jxy = 0;
    ForEachSegment(outline, g.firstWall, g.lastWall, [&](const OutlineSegment& s) {
        const Real L = s.length;
        const Real xm = (s.x1 + s.x2) / 2 - g.stiffenerCentroidX;
        const Real ym = (s.y1 + s.y2) / 2 - g.stiffenerCentroidY;
        const Real own = L * L * L / 12;
        const Real c = std::cos(s.theta), sn = std::sin(s.theta);
        jx += t * (L * ym * ym + sn * sn * own);
        jy += t * (L * xm * xm + c * c * own);
        jxy += t * (L * xm * ym + c * sn * own);
    });
    g.stiffenerJx = jx;
    g.stiffenerJy = jy;
    g.stiffenerJxy = jxy;
}

// Direction of the plane element that the group stiffens: the first wall
// whose plane element is the one named by the group's first wall.
Real StiffenedDirection(const SectionOutline& outline, const StiffenerGroup& g) {
    const std::int16_t element = outline.walls[g.firstWall].stiffenedElement;
    for (int i = 1; i <= outline.wallCount; ++i)
        if (!outline.walls[i].isArc() && outline.walls[i].plateElement == element && element != 0)
            return outline.walls[i].theta();
    return 0;
}

}  // namespace

void ComputeStiffenerProperties(const SectionOutline& outline, Real t, StiffenerGroups& groups, std::ostream* trace) {
    for (int k = 1; k <= groups.stiffenerGroupCount; ++k) {
        StiffenerGroup& g = groups.groups[k];
        IntegrateGroup(outline, t, g);
        const Real a = StiffenedDirection(outline, g);
        g.stiffenedAngle = a;
        const Real jx = g.stiffenerJx, jy = g.stiffenerJy, jxy = g.stiffenerJxy;
        g.stiffenerIparallel = (jx + jy) / 2 + (jx - jy) / 2 * std::cos(2 * a) - jxy * std::sin(2 * a);
        if (!trace) continue;
        *trace << "Usztywnienie " << k << "  Elementy " << g.firstWall << "..." << g.lastWall
               << "  A=" << FormatDot(g.stiffenerArea, "### ###.00")
               << "  sr.c: " << FormatDot(g.stiffenerCentroidX, "####0.0") << "   "
               << FormatDot(g.stiffenerCentroidY, "####0.0") << " Jx=" << FormatDot(jx, "######0.0")
               << " Jy=" << FormatDot(jy, "######0.0") << " Jxy=" << FormatDot(jxy, "######0.0")
               << " Jteta=" << FormatDot(g.stiffenerIparallel, "######0.0") << "  kat=" << FormatDot(2 * a, "##0.000")
               << '\n';
    }
}

void WriteNotionalWidths(const NotionalWidths& widths, std::ostream& out) {
    for (int k = 1; k <= widths.count; ++k)
        out << "Element " << widths.wall[k] << ": " << FormatDot(widths.width[k], "####.##") << "mm\n";
}

bool CheckLipLength(const SectionOutline& outline, const DesignInput& input, UserInterface& ui) {
    const Real b =
        outline.shapeCode == ShapeCode::LippedZ ? std::max(outline.flangeWidth1, outline.flangeWidth2) : input.dimB;
    if (!(0.2f * b > input.dimC)) return true;
    ui.showMessage({kLipTooShort, MessageIcon::Warning, "UWAGA:"});
    return false;
}

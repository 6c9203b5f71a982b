/*
 * Computes the gross properties of a thin-walled section from its mid-line outline and wall
 * thickness: area, centroid, second moments, torsion constant, principal angle, radii of gyration,
 * boxes and average yield strength. ComputeGrossSection runs CentreSection, then
 * CompleteGrossSection, then the yield strength. CentreSection builds the outline, finds area and
 * centroid, and shifts the outline in place so the centroid is the origin. The drawing box is
 * seeded by that shift and grown during the moment loop, so ComputeSecondMoments must follow
 * ShiftToCentroid. Optional streams receive tabular traces.
 */
#include "section/SectionProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "input/DesignInput.h"
#include "input/ShapeTraits.h"
#include "input/UserInterface.h"
#include "platform/DesignConstants.h"
#include "section/SectionOutline.h"
#include "section/TorsionWarping.h"

// Message text of the Stop that CheckOrientation returns.
const char* const kStrongAxisMessageText = "Przy zadanych wymiarach przekroju\n"
                                           "moment bezwładności względem osi \"mocnej\"\n"
                                           "jest większy niż względem osi \"słabej\"";

namespace {

constexpr Real kQuarterPi = kPi / 4;
// Second moments this close to each other leave the principal directions
// undetermined; the axes are then taken at 45°.
constexpr Real kEqualMomentsShare = 0.0005f;

void TakeIn(SectionBox& box, Real x, Real y) {
    box.xMin = std::min(box.xMin, x);
    box.xMax = std::max(box.xMax, x);
    box.yMin = std::min(box.yMin, y);
    box.yMax = std::max(box.yMax, y);
}

// L·t·∫₀¹ (x² + y²)·y du along the segment from (x1, y1) by (a, d).
Real PolarThirdMoment(Real x1, Real y1, Real a, Real d) {
    return x1 * x1 * y1 + x1 * x1 * d / 2 + x1 * a * y1 + 2 * x1 * a * d / 3 + a * a * y1 / 3 + a * a * d / 4 +
           y1 * y1 * y1 + 1.5f * y1 * y1 * d + y1 * d * d + d * d * d / 4;
}

// Each value goes in a 12-wide column with four decimals, one line per call.
void TraceNumbers(std::ostream& out, std::initializer_list<Real> values) {
    char number[32];
    for (Real v : values) {
        std::snprintf(number, sizeof number, "%12.4f", static_cast<double>(v));
        // A number wider than its column (the integrals reach 10^8) would
        // run into its neighbour; a blank keeps them apart.
        if (number[0] != ' ') out << ' ';
        out << number;
    }
    out << '\n';
}

}  // namespace

// Each segment counts as a strip of area length·t centred at its midpoint. A zero area leaves the
// centroid at the origin.
void ComputeAreaAndCentroid(const SectionOutline& outline, Real t, SectionProperties& props) {
    Real area = 0, sx = 0, sy = 0;
    ForEachSegment(outline, [&](const OutlineSegment& s) {
        const Real dA = s.length * t;
        area += dA;
        sx += dA * (s.x1 + s.x2) / 2;
        sy += dA * (s.y1 + s.y2) / 2;
    });
    props.area = area;
    props.centroidX = area > 0 ? sx / area : 0;
    props.centroidY = area > 0 ? sy / area : 0;
    // All three action-centroid slots start at the gross centroid.
    for (int slot = 1; slot <= 3; ++slot) {
        props.actionCentroidX[slot] = props.centroidX;
        props.actionCentroidY[slot] = props.centroidY;
    }
}

void ShiftToCentroid(SectionOutline& outline, SectionProperties& props) {
    const Real cx = props.centroidX, cy = props.centroidY;
    for (int w = 1; w <= outline.wallCount; ++w) {
        OutlineWall& wall = outline.walls[w];
        // Arcs move by their centre only, while straight walls move both ends.
        if (wall.isArc()) {
            wall.xc() -= cx;
            wall.yc() -= cy;
            continue;
        }
        wall.x1() -= cx;
        wall.x2() -= cx;
        wall.y1() -= cy;
        wall.y2() -= cy;
    }
    // The box is seeded as a single point at the first wall's start. ComputeSecondMoments then
    // widens it with every segment end.
    if (outline.wallCount < 1) return;
    const OutlineWall& first = outline.walls[1];
    props.drawingBox = {first.x1(), first.x1(), first.y1(), first.y1()};
}

void ComputeOuterBox(const SectionOutline& outline, Real t, SectionProperties& props) {
    const ShapeTraits* walls = FindShapeTraits(outline.shapeCode);
    // Shape codes without traits leave outerBox untouched.
    if (!walls) return;
    const auto& w = outline.walls;
    // Half the thickness, added outward so the box covers the walls' faces rather than their
    // mid-lines.
    const Real h = t / 2;
    const Real bottom = w[walls->lowerFlange].y1() - h, top = w[walls->upperFlange].y1() + h;
    // The channels reach from the web to their lips; the Z from the upper
    // lip's foot to the lower lip's free end.
    if (outline.shapeCode == ShapeCode::LippedZ)
        props.outerBox = {w[walls->upperLip].x1() - h, w[walls->lowerLip].x2() + h, bottom, top};
    else props.outerBox = {w[walls->web.first].x1() - h, w[walls->upperLip].x1() + h, bottom, top};
}

void ComputeSecondMoments(const SectionOutline& outline, Real t, SectionProperties& props, std::ostream* trace) {
    props.Ix = props.Iy = props.Ixy = props.IT = 0;
    props.integralRx = props.integralRy = 0;
    const Real t3 = t * t * t;
    if (trace) *trace << "x1   y1   x2   y2   kat\n";
    ForEachSegment(outline, [&](const OutlineSegment& s) {
        const Real L = s.length;
        const Real xm = (s.x1 + s.x2) / 2, ym = (s.y1 + s.y2) / 2;
        const Real sinT = std::sin(s.theta), cosT = std::cos(s.theta);
        // Moment of a segment about its own midpoint along its length. It is projected by sin² θ
        // for Ix, cos² θ for Iy and sin θ·cos θ for Ixy, then added to the parallel-axis term
        // L·m². A horizontal 100 mm wall at y = 50 with t = 2 adds 2·100·2500 = 500000 to Ix.
        const Real own = L * L * L / 12;
        props.Ix += t * (L * ym * ym + sinT * sinT * own);
        props.Iy += t * (L * xm * xm + cosT * cosT * own);
        props.Ixy += t * (L * xm * ym + cosT * sinT * own);
        // Each strip adds L·t³/3 to the open-section torsion constant.
        props.IT += L * t3 / 3;
        const Real a = s.x2 - s.x1, d = s.y2 - s.y1;
        props.integralRx += t * L * PolarThirdMoment(s.x1, s.y1, a, d);
        props.integralRy += t * L * PolarThirdMoment(s.y1, s.x1, d, a);
        // Only segment ends are taken in. Each start is the previous end or the seed point.
        TakeIn(props.drawingBox, s.x2, s.y2);
        if (!trace) return;
        *trace << (s.chord == 0 ? "prosta" : "Odc. łuku: ");
        TraceNumbers(*trace, {s.x1, s.y1, s.x2, s.y2, s.theta});
        *trace << "Calki do rx, ry: ";
        TraceNumbers(*trace, {props.integralRx, props.integralRy});
    });
}

Step CheckOrientation(const SectionOutline& outline, const SectionProperties& props) {
    // Only the lipped Z is checked, and it stops when Iy exceeds Ix. A NaN comparison is false, so
    // NaN passes.
    if (outline.shapeCode != ShapeCode::LippedZ || !(props.Iy > props.Ix)) return Done{};
    return Stop{{kStrongAxisMessageText, MessageIcon::Error, "Uwaga:"}};
}

void ComputePrincipalAngle(SectionProperties& props) {
    // A product moment of exactly zero means the axes are already principal. Otherwise θ =
    // −½·atan(2·Ixy / (Ix − Iy)).
    if (props.Ixy == 0) {
        props.principalAngle = 0;
    } else if (std::fabs(props.Ix - props.Iy) < kEqualMomentsShare * (props.Ix + props.Iy)) {
        props.principalAngle = kQuarterPi;
    } else {
        props.principalAngle = -0.5f * std::atan(2 * props.Ixy / (props.Ix - props.Iy));
    }
}

PrincipalMoments PrincipalMomentsOf(const SectionProperties& p) {
    const Real mean = (p.Ix + p.Iy) / 2, half = (p.Ix - p.Iy) / 2;
    const Real c2 = std::cos(2 * p.principalAngle), s2 = std::sin(2 * p.principalAngle);
    // Rotates Ix, Iy and Ixy by twice the principal angle; the first value is the moment about the
    // rotated y axis.
    return {mean + half * c2 - p.Ixy * s2, mean - half * c2 + p.Ixy * s2};
}

void ComputeRadiiOfGyration(ShapeCode shapeCode, SectionProperties& p) {
    // A non-positive area leaves the radii at their previous values.
    if (p.area <= 0) return;
    if (shapeCode != ShapeCode::LippedZ) {
        p.ix = std::sqrt(p.Ix / p.area);
        p.iy = std::sqrt(p.Iy / p.area);
        return;
    }
    // The lipped Z uses the extreme moments from Mohr's circle, mean ± √(Ixy² + half²), instead of
    // the centroidal ones.
    const Real mean = (p.Ix + p.Iy) / 2, half = (p.Ix - p.Iy) / 2;
    const Real root = std::sqrt(p.Ixy * p.Ixy + half * half);
    p.Imax = mean + root;
    p.Imin = mean - root;
    p.ix = std::sqrt(p.Imax / p.area);
    p.iy = std::sqrt(p.Imin / p.area);
}

void WidenDrawingBoxByShearCentre(SectionProperties& props) {
    TakeIn(props.drawingBox, props.shearCentreX, props.shearCentreY);
}

void ComputeAverageYieldStrength(const SectionOutline& outline, const DesignInput& input, SectionProperties& props) {
    Real n = 0;
    for (int w = 1; w <= outline.wallCount; ++w)
        if (outline.walls[w].isArc()) n += 2 * std::fabs(outline.walls[w].phi()) / kPi;
    props.bendCount = n;
    const Real t = input.thickness;
    const Real k = static_cast<Real>(input.formingK);
    // fya = fyb + (fu − fyb)·k·n·t² / A. With fyb 350, fu 420, k 7, n 4, t 2 and A 400 this gives
    // 350 + 70·7·16/400 = 369.6.
    props.fya = props.area > 0 ? input.fyb + (input.fu - input.fyb) * k * n * t * t / props.area : input.fyb;
}

void CentreSection(const DesignInput& input, SectionOutline& outline, SectionProperties& props,
                   std::ostream* beforeShift, std::ostream* centroidal) {
    const Real t = input.thickness;
    outline = BuildSectionOutline(input);
    // Resetting props clears the results of any earlier run before the new outline is measured.
    props = SectionProperties{};
    ComputeAreaAndCentroid(outline, t, props);
    if (beforeShift) WriteOutlineTrace(outline, outline.wallCount, *beforeShift);
    ShiftToCentroid(outline, props);
    ComputeOuterBox(outline, t, props);
    // The centroidal trace lists wallCountExtended walls, while the earlier trace lists wallCount.
    if (centroidal) WriteOutlineTrace(outline, outline.wallCountExtended, *centroidal);
}

Step CompleteGrossSection(const SectionOutline& outline, Real t, SectionProperties& props,
                          std::ostream* secondMoments) {
    ComputeSecondMoments(outline, t, props, secondMoments);
    // A failed check returns before the principal angle, so the later properties keep their reset
    // values.
    if (Step oriented = CheckOrientation(outline, props); !oriented.ok()) return oriented;
    ComputePrincipalAngle(props);
    ComputeShearCentreAndWarping(outline, t, props);
    ComputeRadiiOfGyration(outline.shapeCode, props);
    // Comes after the shear centre is computed, since it reads the shear-centre coordinates.
    WidenDrawingBoxByShearCentre(props);
    return Done{};
}

Step ComputeGrossSection(const DesignInput& input, SectionOutline& outline, SectionProperties& props) {
    CentreSection(input, outline, props);
    if (Step completed = CompleteGrossSection(outline, input.thickness, props); !completed.ok()) return completed;
    // Runs only when the gross section completed.
    ComputeAverageYieldStrength(outline, input, props);
    return Done{};
}

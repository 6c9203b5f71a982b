#include "input/SectionDimensions.h"

#include <cmath>
#include <string>

#include "input/AcceptChecks.h"
#include "input/MainWindowState.h"
#include "platform/DesignConstants.h"

namespace {

constexpr int kH = 0, kB = 1, kD = 2, kE = 3, kF = 4, kC = 6, kAngle = -1;
constexpr Real kDegree = kPi / 180;

// Text4(index) as the design holds it.
Real TypedDimension(const DesignInput& in, int index) {
    const Real dims[7] = {in.dimH, in.dimB, in.dimD, in.dimE, in.dimF, in.dimG, in.dimC};
    return dims[index];
}

// The radii of the outline's mid-line, as the outline takes them.
struct MidLineRadii {
    Real rm, R1, R2, R3;
};

MidLineRadii RadiiOf(const DesignInput& in) {
    const Real half = in.thickness / 2;
    if (in.allRadiiEqual == 1) {
        const Real r = half + in.innerRadius;
        return {r, r, r, r};
    }
    return {half + in.innerRadius, half + in.radii[1], half + in.radii[2], half + in.radii[3]};
}

std::string LabelOf(const DesignInput& in, int index) {
    std::string label = MainWindowLayoutOf(in).dimensions[static_cast<std::size_t>(index)].label;
    while (!label.empty() && label.back() == ' ') label.pop_back();
    return label;
}

DimensionRefusal Refusal(const DesignInput& in, int index, const char* suffix) {
    if (index == kAngle) return {kAngle, {kBendAngleRangeText, MessageIcon::Error, kCheckCaption}};
    return {index, {"Pole „" + LabelOf(in, index) + suffix, MessageIcon::Error, kCheckCaption}};
}

// A wall length that is not a positive number vanishes (NaN included).
bool Vanishes(Real length) { return !(length > 0); }

// Each rule returns the box whose value breaks it, or nullopt.
using Finding = std::optional<int>;

Finding LippedChannelFinding(const DesignInput& in, const MidLineRadii& r) {
    const Real t = in.thickness;
    if (Vanishes(in.dimC - t / 2 - r.R1) || !(2 * in.dimC < in.dimH)) return kC;
    if (Vanishes(in.dimB - t - r.R1 - r.rm)) return kB;
    if (Vanishes(in.dimH - t - 2 * r.rm)) return kH;
    return std::nullopt;
}

Finding DoubleLipChannelFinding(const DesignInput& in, const MidLineRadii& r) {
    const Real t = in.thickness, a = in.bendAngle * kDegree;
    const Real sinA = std::sin(a), cosA = std::cos(a);
    const Real Hh = (in.dimH - t) / 2, xL = in.dimB - t;
    const Real p = in.dimC - (t / 2) * (sinA + 1);
    const Real q = in.dimD - (t / 2) * (cosA + 1);
    const Real s = (p - (1 - sinA) * r.R2) / cosA;
    const Real yC = Hh - q + s * sinA + r.R2 * cosA;
    if (Vanishes(s) || Vanishes(xL - p - r.rm)) return kC;
    if (Vanishes(Hh - r.R1 - yC) || Vanishes(Hh - q)) return kD;
    if (Vanishes(xL - r.R1 - r.rm) || Vanishes(xL - r.R2 - r.rm)) return kB;
    if (Vanishes(2 * (Hh - r.rm))) return kH;
    return std::nullopt;
}

Finding SigmaFinding(const DesignInput& in, const MidLineRadii& r) {
    const Real t = in.thickness, Hh = (in.dimH - t) / 2, xL = in.dimB - t;
    const Real E = in.dimE, F = in.dimF;
    if (Vanishes(in.dimC - t / 2 - r.R1) || !(2 * in.dimC < in.dimH)) return kC;
    if (Vanishes(xL - r.R1 - r.rm)) return kB;
    const Real run = (in.dimH - 2 * in.dimD - E) / 2;
    if (Vanishes(run)) return kE;
    if (Vanishes(F - t) || !(F < xL)) return kF;
    const Real beta = std::atan((F - t) / run);
    const Real tanHalf = std::tan(beta / 2), sinB = std::sin(beta), cosB = std::cos(beta);
    const Real y5 = Hh - (in.dimD - t / 2) + r.R2 * tanHalf;
    if (Vanishes(Hh - r.rm - y5)) return kD;
    if (Vanishes(E / 2 - r.R3 * tanHalf)) return kE;
    if (Vanishes(F - (1 - cosB) * (r.R2 + r.R3))) return kF;
    const Real ya = y5 - r.R2 * sinB;
    const Real yb = E / 2 - (tanHalf - sinB) * r.R3;
    if (Vanishes(ya - yb)) return kD;
    return std::nullopt;
}

Finding LippedZFinding(const DesignInput& in, const MidLineRadii& r) {
    const Real t = in.thickness, a = in.bendAngle * kDegree;
    const Real sinA = std::sin(a), cosA = std::cos(a);
    const Real p = in.dimC - (t / 2) * (sinA + 1);
    const Real s = (p - (1 - sinA) * r.R1) / cosA;
    if (Vanishes(s) || !(in.dimC < in.dimH)) return kC;
    const auto flangeLeft = [&](Real width) { return width - (t / 2) * (cosA + 1) - s * sinA - r.R1 * cosA - r.rm; };
    if (Vanishes(flangeLeft(in.dimB))) return kB;
    if (Vanishes(flangeLeft(in.dimD))) return kD;
    if (Vanishes(in.dimH - t - 2 * r.rm)) return kH;
    return std::nullopt;
}

}  // namespace

std::optional<DimensionRefusal> DegenerateDimension(const DesignInput& in) {
    const MainWindowLayout layout = MainWindowLayoutOf(in);
    for (int i = 0; i < 7; ++i)
        if (layout.dimensions[static_cast<std::size_t>(i)].visible && !(TypedDimension(in, i) > 0))
            return Refusal(in, i, kDimensionNotPositiveSuffix);
    if (layout.bendAngleShown && !(in.bendAngle >= 0 && in.bendAngle < 90)) return Refusal(in, kAngle, "");

    const MidLineRadii radii = RadiiOf(in);
    Finding finding;
    switch (in.shapeCode) {
    case ShapeCode::LippedChannel: finding = LippedChannelFinding(in, radii); break;
    case ShapeCode::DoubleLipChannel: finding = DoubleLipChannelFinding(in, radii); break;
    case ShapeCode::Sigma: finding = SigmaFinding(in, radii); break;
    case ShapeCode::LippedZ: finding = LippedZFinding(in, radii); break;
    default: break;
    }
    if (finding) return Refusal(in, *finding, kDimensionOverlapSuffix);
    return std::nullopt;
}

/*
 * Finds the effective cross-section of the thin-walled outline under axial compression or bending
 * about x by repeated passes. Each pass computes effective widths of the straight walls (arcs are
 * skipped), passes the resulting pieces to AnalyseStiffeners for reduced thicknesses, and
 * integrates area, centroid shift and, in bending, second moments over the effective parts.
 * CompressionIteration repeats passes on the area, each using the previous area as the stress
 * base; BendingIteration repeats on Ix, feeding each pass the previous effective Ix, Iy and dy. A
 * stop from the stiffener analysis ends the iteration with its message. A non-compressive force or
 * a zero moment returns the gross section.
 */
#include "checks/EffectiveSection.h"

#include <cmath>
#include <sstream>

#include "checks/Distortional.h"
#include "input/DesignInput.h"
#include "input/NumberText.h"
#include "input/ShapeTraits.h"
#include "platform/DesignConstants.h"
#include "section/SectionStep.h"

namespace {

// A one-wall outline counts as free at its start.
PlateKind KindOf(int k, int n) {
    if (k == 1) return PlateKind::OutstandFreeAtStart;
    if (k == n) return PlateKind::OutstandFreeAtEnd;
    return PlateKind::Internal;
}

PlateInput PlateOf(const EffectiveSectionInput& in, const SubstituteWalls& walls, int k, Real fSigma) {
    const SectionOutline& o = in.model->outline;
    const int n = o.wallCount;
    PlateInput p;
    p.kind = KindOf(k, n);
    p.p1 = walls[k].p1;
    p.p2 = walls[k].p2;
    p.t = o.t;
    p.epsilon = in.epsilon;
    p.fSigma = fSigma;
    if (const ShapeTraits* s = FindShapeTraits(o.shapeCode)) {
        // Only the end walls named by the shape traits get a lip k_sigma, from their own bp and
        // their flange's bp; shapes without traits get none.
        if (k == s->upperEdge()) p.lipKSigma = EndWallLipKSigma(o.shapeCode, walls[k].bp, walls[s->upperFlange].bp);
        if (k == s->lowerEdge()) p.lipKSigma = EndWallLipKSigma(o.shapeCode, walls[k].bp, walls[s->lowerFlange].bp);
    }
    return p;
}

void TracePlate(std::ostringstream& out, int k, const PlateResult& r) {
    if (r.stressCase == 0) {
        out << "Element " << k << " w pelni efektywny\n";
        return;
    }
    out << "Element " << k << "  ksigma " << FormatDot(r.kSigma, "#0.000") << '\n'
        << EffectiveWidthTraceLine(r.bc, r.width) << '\n'
        << "  A: " << FormatDot(r.pieces.A.x, "####0.00") << ' ' << FormatDot(r.pieces.A.y, "####0.00")
        << "  B: " << FormatDot(r.pieces.B.x, "####0.00") << ' ' << FormatDot(r.pieces.B.y, "####0.00") << '\n';
}

// Area and shift of the effective section of one pass, with a line per wall.
AreaSums Integrate(const SectionOutline& o, const WallPieces& pieces, const WallThickness& tRed, const char* label,
                   std::ostringstream* out) {
    // Sums the area and its first moments over the effective parts; parts with sign -1 subtract.
    AreaSums sums;
    for (int k = 1; k <= o.wallCount; ++k) {
        Real wallArea = 0;
        ForEachEffectivePart(o, pieces, tRed, k, k, [&](const EffectivePart& p) {
            const Real dA = p.sign * SegmentLength(p.from.x, p.from.y, p.to.x, p.to.y) * p.t;
            wallArea += dA;
            sums.sx += dA * (p.from.x + p.to.x) / 2;
            sums.sy += dA * (p.from.y + p.to.y) / 2;
        });
        sums.area += wallArea;
        if (out) *out << label << k << "  " << FormatDot(wallArea, "#####0.000") << '\n';
    }
    return sums;
}

// Called on every return path of a pass, so a stopped pass still leaves its trace.
void Finish(EffectiveSectionTrace* trace, const std::ostringstream& it) {
    if (trace) trace->iteracje += it.str();
}

// Uses the gross properties with t on every wall and full pieces; dx and dy keep their defaults.
EffectiveSectionResult FullyEffectiveResult(const EffectiveSectionInput& in) {
    const SectionModel& m = *in.model;
    const SubstituteWalls walls = ComputeSubstituteWalls(m.outline);
    EffectiveSectionResult r;
    r.status = IterationStatus::NotNeeded;
    r.area = m.properties.area;
    r.Ix = m.properties.Ix;
    r.Iy = m.properties.Iy;
    r.Ixy = m.properties.Ixy;
    r.pieces = FullyEffectiveWalls(m.outline, walls);
    for (int k = 1; k <= m.outline.wallCount; ++k) {
        r.tRed[k] = m.outline.t;
        r.plates[k].bp = walls[k].bp;
        r.plates[k].pieces = r.pieces[k];
    }
    return r;
}

}  // namespace

WallPieces FullyEffectiveWalls(const SectionOutline& outline, const SubstituteWalls& walls) {
    WallPieces pieces;
    for (int k = 1; k <= outline.wallCount; ++k)
        if (!outline.walls[k].isArc()) pieces[k] = FullyEffectivePieces(walls[k].p1, walls[k].p2);
    return pieces;
}

PieceSigns SignsOfPieces(const OutlineWall& wall, const EffectivePieces& pieces) {
    // Compares along the axis on which the wall runs furthest, so a steep wall is measured in y.
    // Example: a wall from y 0 to 100 with A.y -5 makes the first piece's sign -1.
    const bool alongY = std::fabs(wall.y2() - wall.y1()) > std::fabs(wall.x2() - wall.x1());
    const Real s = alongY ? wall.y1() : wall.x1();
    const Real e = alongY ? wall.y2() : wall.x2();
    const Real a = alongY ? pieces.A.y : pieces.A.x;
    const Real b = alongY ? pieces.B.y : pieces.B.x;
    const bool forwards = e >= s;
    PieceSigns signs;
    if (forwards ? a < s : a > s) signs.first = -1;
    if (forwards ? b > e : b < e) signs.second = -1;
    return signs;
}

Real FirstPieceThickness(const SectionOutline& outline, const WallThickness& tRed, int k) {
    (void)outline;
    // Returns the previous wall's reduced thickness, or wall 1's own.
    return k == 1 ? tRed[1] : tRed[k - 1];
}

Real SecondPieceThickness(const SectionOutline& outline, const WallThickness& tRed, int k) {
    const int n = outline.wallCount;
    // Returns the next wall's reduced thickness, or the last wall's own.
    return k == n ? tRed[n] : tRed[k + 1];
}

AreaSums IntegrateEffectiveArea(const SectionOutline& outline, const WallPieces& pieces, const WallThickness& tRed) {
    return Integrate(outline, pieces, tRed, "", nullptr);
}

// Adds to the sums rather than setting them, so the caller starts them at zero. A negative m flips
// the sign of L and subtracts the segment. Example: a horizontal segment (theta 0) of length 10 at
// y 5 with t 1 adds 250 to Ix and 83.3 + 10 xc² to Iy.
void Oblicz10(Real x1, Real y1, Real x2, Real y2, Real theta, Real m, Real t, Real& Ix, Real& Iy, Real& Ixy) {
    const Real L = m * SegmentLength(x1, y1, x2, y2);
    const Real xc = (x1 + x2) / 2, yc = (y1 + y2) / 2;
    const Real s = std::sin(theta), c = std::cos(theta);
    const Real own = L * L * L / 12;
    Ix += (L * yc * yc + s * s * own) * t;
    Iy += (L * xc * xc + c * c * own) * t;
    Ixy += (own * s * c + L * xc * yc) * t;
}

// Moments about (cx, cy); BendingPass passes cx 0 because it keeps the gross x of the centroid.
SecondMoments EffectiveSecondMoments(const SectionOutline& outline, const WallPieces& pieces, const WallThickness& tRed,
                                     Real cx, Real cy) {
    SecondMoments m;
    ForEachEffectivePart(outline, pieces, tRed, 1, outline.wallCount, [&](const EffectivePart& p) {
        Oblicz10(p.from.x - cx, p.from.y - cy, p.to.x - cx, p.to.y - cy, p.theta, static_cast<Real>(p.sign), p.t, m.Ix,
                 m.Iy, m.Ixy);
    });
    return m;
}

EffectiveSectionInput MakeEffectiveSectionInput(const SectionModel& model, const DesignInput& input) {
    EffectiveSectionInput in;
    // The input keeps only a pointer to the model, so the model must outlive it.
    in.model = &model;
    in.fyb = input.fyb;
    in.epsilon = Epsilon(input.fyb);
    in.stressLimitMode = input.stressLimitMode;
    in.dimH = input.dimH;
    return in;
}

EffectiveSectionResult CompressionPass(const EffectiveSectionInput& in, Real axialForce, Real previousArea,
                                       EffectiveSectionTrace* trace) {
    const SectionOutline& o = in.model->outline;
    const SubstituteWalls walls = ComputeSubstituteWalls(o);
    std::ostringstream it;
    EffectiveSectionResult r;
    // The stress factor is based on N and the area of the previous pass.
    const Real fSigma = CompressionStressFactor(in.stressLimitMode, axialForce, previousArea, in.fyb);
    for (int k = 1; k <= o.wallCount; ++k) {
        if (o.walls[k].isArc()) continue;
        r.plates[k] = EffectiveWallInCompression(PlateOf(in, walls, k, fSigma));
        r.pieces[k] = r.plates[k].pieces;
        if (trace) TracePlate(it, k, r.plates[k]);
    }
    StiffenerLoad load;
    load.axialForce = axialForce;
    load.previousArea = previousArea;
    // On a stop the pass returns at once, without area or centroid.
    if (const Step analysed = AnalyseStiffeners(in, r.pieces, load, r.stiffeners, r.tRed, trace); !analysed.ok()) {
        r.status = IterationStatus::Stopped;
        r.stopMessage = analysed.stop().message;
        Finish(trace, it);
        return r;
    }
    const AreaSums sums =
        Integrate(o, r.pieces, r.tRed, "Obliczenie Pola AA_N element (pierwsza gałąź) ", trace ? &it : nullptr);
    r.area = sums.area;
    r.dx = sums.area != 0 ? sums.sx / sums.area : 0;
    r.dy = sums.area != 0 ? sums.sy / sums.area : 0;
    r.status = IterationStatus::Converged;
    Finish(trace, it);
    return r;
}

EffectiveSectionResult CompressionIteration(const EffectiveSectionInput& in, Real axialForce,
                                            EffectiveSectionTrace* trace) {
    // Tension, zero or NaN force compresses nothing and gives the gross section.
    if (!(axialForce < 0)) return FullyEffectiveResult(in);
    EffectiveSectionResult r;
    int passes = 0, made = 0;
    const IterationStatus status = IterateToTolerance(
        kCompressionMaxPasses, kCompressionTolerance, in.model->properties.area,
        [&](Real previous) -> std::optional<Real> {
            // made counts the passes, so the continue note comes before every pass but the first.
            if (trace && made++ > 0) trace->iteracje += "Iterowac dalej dla N\n";
            r = CompressionPass(in, axialForce, previous, trace);
            if (r.stopped()) return std::nullopt;
            return r.area;
        },
        passes);
    if (trace && status == IterationStatus::Converged) trace->iteracje += "Koniec iteracji dla N\n";
    // r holds the last pass; its status is overwritten with the outcome of the whole iteration.
    r.status = status;
    r.passes = passes;
    return r;
}

EffectiveSectionResult BendingPass(const EffectiveSectionInput& in, Real momentX, const BendingWorkingValues& working,
                                   EffectiveSectionTrace* trace) {
    const SectionOutline& o = in.model->outline;
    const SubstituteWalls walls = ComputeSubstituteWalls(o);
    const Real det = working.Ix * working.Iy - working.Ixy * working.Ixy;
    // The stresses use the working values of this pass, not the gross ones after the first pass.
    auto stress = [&](OutlinePoint p) { return momentX * ((p.y - working.dy) * working.Iy - p.x * working.Ixy) / det; };
    OneBased<Real, MaxOutlineWalls> sigma1, sigma2;
    Real sigmaMax = 0;
    for (int k = 1; k <= o.wallCount; ++k) {
        if (o.walls[k].isArc()) continue;
        sigma1[k] = stress(walls[k].p1);
        sigma2[k] = stress(walls[k].p2);
        // sigmaMax is the largest absolute end stress over all straight walls; it feeds the stress
        // factors and the stiffener reference stress.
        sigmaMax = std::fmax(sigmaMax, std::fmax(std::fabs(sigma1[k]), std::fabs(sigma2[k])));
    }
    std::ostringstream it;
    if (trace) it << "Naprezenia maxymalne (Mx): " << FormatDot(sigmaMax, "####.### ### ###") << '\n';

    EffectiveSectionResult r;
    r.sigmaMax = sigmaMax;
    for (int k = 1; k <= o.wallCount; ++k) {
        if (o.walls[k].isArc()) continue;
        const Real f = BendingStressFactor(in.stressLimitMode, sigma1[k], sigma2[k], sigmaMax, in.fyb);
        r.plates[k] = EffectiveWallInBending(PlateOf(in, walls, k, f), sigma1[k], sigma2[k]);
        r.pieces[k] = r.plates[k].pieces;
        if (trace) TracePlate(it, k, r.plates[k]);
    }
    StiffenerLoad load;
    load.bending = true;
    load.momentX = momentX;
    load.working = working;
    load.sigmaMax = sigmaMax;
    if (const Step analysed = AnalyseStiffeners(in, r.pieces, load, r.stiffeners, r.tRed, trace); !analysed.ok()) {
        r.status = IterationStatus::Stopped;
        r.stopMessage = analysed.stop().message;
        Finish(trace, it);
        return r;
    }
    const AreaSums sums = Integrate(o, r.pieces, r.tRed, "Obliczenie Pola AA_Mx: element ", trace ? &it : nullptr);
    r.area = sums.area;
    r.dx = 0;  // the bending action keeps the gross x of the centroid
    r.dy = sums.area != 0 ? sums.sy / sums.area : 0;
    // Second moments are taken about x 0 and the shifted dy.
    const SecondMoments m = EffectiveSecondMoments(o, r.pieces, r.tRed, 0, r.dy);
    r.Ix = m.Ix;
    r.Iy = m.Iy;
    r.Ixy = m.Ixy;
    if (trace)
        it << "Jx_Mx, Jy_Mx, Jxy_Mx, zero: " << FormatDot(m.Ix, "#########0.0") << "  "
           << FormatDot(m.Iy, "#########0.0") << "  " << FormatDot(m.Ixy, "#########0.0") << "  0\n";
    r.status = IterationStatus::Converged;
    Finish(trace, it);
    return r;
}

EffectiveSectionResult BendingIteration(const EffectiveSectionInput& in, Real momentX, EffectiveSectionTrace* trace) {
    // With no moment nothing is compressed: the gross section is the answer,
    // rather than stresses of 0 / 0 in the stress factors.
    if (momentX == 0) return FullyEffectiveResult(in);
    const SectionProperties& gross = in.model->properties;
    // The first pass works with the gross values and dy 0.
    BendingWorkingValues working{gross.Ix, gross.Iy, gross.Ixy, 0};
    EffectiveSectionResult r;
    int passes = 0, made = 0;
    const IterationStatus status = IterateToTolerance(
        kBendingMaxPasses, kBendingTolerance, gross.Ix,
        [&](Real previousIx) -> std::optional<Real> {
            if (made++ > 0) {
                // The next pass works with the effective values, I_xy taken as 0.
                if (trace) trace->iteracje += "Iterowac dalej dla Mx\n";
                // previousIx is the Ix of the last pass; its Iy and dy come from r as well.
                working = {previousIx, r.Iy, 0, r.dy};
            }
            r = BendingPass(in, momentX, working, trace);
            if (r.stopped()) return std::nullopt;
            return r.Ix;
        },
        passes);
    if (trace && status == IterationStatus::Converged) trace->iteracje += "Koniec iteracji dla Mx\n";
    // r holds the last pass; its status is overwritten with the outcome of the whole iteration.
    r.status = status;
    r.passes = passes;
    return r;
}

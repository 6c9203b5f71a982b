/*
 * Runs the distortional-buckling step of one effective-section pass for every stiffener group of
 * the section. AnalyseStiffeners measures each stiffener from the pass's effective pieces at full
 * thickness and takes the stress at its centroid. Critical stresses come from the coupled pair
 * model for the sigma shape, or from one spring per edge stiffener otherwise; Reduce then turns
 * each compressed stiffener into chi_d and a reduced thickness t_s. AssignWallThickness maps t_s
 * onto the walls in tRed. All helpers share the one-based StiffenerStates filled here, and trace
 * text is gathered in three local streams and appended only at the end.
 */
#include "checks/Distortional.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "checks/SigmaStiffeners.h"
#include "input/DesignInput.h"
#include "input/NumberText.h"
#include "input/ShapeTraits.h"
#include "platform/DesignConstants.h"
#include "section/SectionStep.h"

namespace {

// 4 (1 - ν²) of the spring stiffness E t³ / (4 (1 - ν²)), as the design
// rounds it: computed from kPoissonRatio in single precision it would be one
// unit in the last place smaller (3.6399999f) and move the springs.
constexpr Real kSpringDivisor = 3.64f;

// Direction of the first straight wall of plate element `element`.
Real ElementDirection(const SectionOutline& outline, int element) {
    // Returns the theta of the first straight wall whose plateElement equals element; element 0
    // never matches, so it gives direction 0, as does an element with no straight wall.
    for (int w = 1; w <= outline.wallCount; ++w) {
        const OutlineWall& wall = outline.walls[w];
        if (!wall.isArc() && element != 0 && wall.plateElement == element) return wall.theta();
    }
    return 0;
}

// In compression the stress is uniform, N over the previous pass's effective area, so a negative N
// gives a negative (compressive) stress. In bending it is the stress at the stiffener centroid,
// with the same formula that BendingPass applies to the wall ends.
Real StiffenerStress(const StiffenerLoad& load, const StiffenerState& s) {
    if (!load.bending) return load.previousArea > 0 ? load.axialForce / load.previousArea : 0;
    const BendingWorkingValues& w = load.working;
    const Real det = w.Ix * w.Iy - w.Ixy * w.Ixy;
    // A singular working matrix gives stress 0 instead of a division by zero.
    if (!(det != 0)) return 0;
    return load.momentX * ((s.ys - w.dy) * w.Iy - s.xs * w.Ixy) / det;
}

// The reference stress of the reduced thickness: the stress of the first
// stiffener in compression, the largest end stress of the pass in bending.
Real ReferenceStress(const StiffenerLoad& load, const StiffenerStates& states) {
    if (load.bending) return load.sigmaMax;
    // With no stiffeners the reference is 0.
    return states.count >= 1 ? states.items[1].sigma : 0;
}

void Reduce(StiffenerState& s, Real t, Real sigmaRef, const EffectiveSectionInput& in) {
    // A stiffener in tension or at zero stress cannot buckle, so it keeps t, chi_d 1 and the
    // no-buckling critical stress.
    if (s.sigma >= 0) {
        s.sigmaCr = kNoBucklingStress;
        s.lambdaD = 0;
        s.chiD = 1;
        s.ts = t;
        return;
    }
    // A zero critical stress makes lambda infinite, so chi_d becomes 0.66 / inf = 0 and t_s
    // becomes 0. Example: fyb 350 and sigmaCr 400 give lambda 0.935 and chi_d 1.47 - 0.723 × 0.935
    // = 0.794.
    s.lambdaD = s.sigmaCr > 0 ? std::sqrt(in.fyb / s.sigmaCr) : INFINITY;
    s.chiD = DistortionalReduction(s.lambdaD);
    s.ts = StiffenerReducedThickness(s.chiD, t, sigmaRef, s.sigma, in.stressLimitMode, in.fyb);
}

void TraceSigmaFrame(std::ostringstream& out, const SigmaFrame& frame, const FrameFlexibility& flex,
                     const PairCriticalStresses& cr) {
    out << "Profil sigma: y2SC " << FormatDot(frame.a, "####0.00") << "  hw " << FormatDot(frame.hw, "####0.00")
        << "  b1 " << FormatDot(frame.b1, "####0.00") << "  D " << FormatDot(frame.D, "#######0.0") << '\n';
    out << "Współczynniki k1x,k2x: " << FormatDot(flex.f11, "##0.000000") << "  " << FormatDot(flex.f22, "##0.000000")
        << '\n';
    out << "Współczynniki k1c,k2c: " << FormatDot(flex.f12, "##0.000000") << "  " << FormatDot(frame.kf, "##0.000")
        << "  " << FormatDot(frame.kw, "##0.000") << '\n';
    out << "Współczynniki Kc...: " << FormatDot(cr.halfWave, "#####0.0") << '\n';
}

// The sigma's pairs: stiffeners 1 (upper edge) and 2 (upper web half), 4
// (lower edge) and 3 (lower web half). Writes sigmaCr of all four; false when
// the coupled model has no real root.
bool SigmaCriticalStresses(const EffectiveSectionInput& in, const StiffenerLoad& load, StiffenerStates& st,
                           std::ostringstream* wsp, std::ostringstream* gr) {
    // With fewer than four stiffeners there is no pair model, and the states keep the sigmaCr they
    // were measured with.
    if (st.count < 4) return true;
    const SectionOutline& o = in.model->outline;
    const Real t = o.t;
    const ShapeTraits& walls = *FindShapeTraits(ShapeCode::Sigma);
    const Real top = o.walls[walls.upperFlange].y1(), bottom = o.walls[walls.lowerFlange].y1();
    // The stress formula gives a negative (compressive) stress above dy when momentX < 0, so that
    // case and pure compression analyse the upper pair.
    const bool upper = !load.bending || load.momentX < 0;
    StiffenerState& edge = st.items[upper ? 1 : 4];
    StiffenerState& web = st.items[upper ? 2 : 3];
    const StiffenerState& otherEdge = st.items[upper ? 4 : 1];
    const StiffenerState& otherWeb = st.items[upper ? 3 : 2];

    SigmaFrame frame;
    frame.D = PlateBendingStiffness(t);
    frame.hw = top - bottom;
    frame.b1 = std::fabs(edge.b);
    // a is the distance from the compressed flange to the web stiffener's centroid.
    frame.a = upper ? top - web.ys : web.ys - bottom;
    // In bending the other pair's fields keep their defaults, so the frame sees only the
    // compressed pair.
    if (!load.bending) {
        frame.b2 = std::fabs(otherEdge.b);
        frame.aOther = upper ? otherWeb.ys - bottom : top - otherWeb.ys;
        // A stiffener of zero area gives an area ratio of 0 instead of a division by zero.
        frame.kf = edge.As > 0 ? otherEdge.As / edge.As : 0;
        frame.kw = web.As > 0 ? otherWeb.As / web.As : 0;
    }
    const FrameFlexibility flex = SigmaFrameFlexibility(frame);
    const CoupledStrut edgeStrut{edge.As, edge.Is}, webStrut{web.As, web.Is};
    const PairCriticalStresses cr =
        CoupledCriticalStresses(flex, edgeStrut, webStrut, EdgeStiffenerHalfWave(flex, edgeStrut));
    // The trace is written before the root check, so a frame without a real root still shows its
    // values.
    if (wsp) TraceSigmaFrame(*wsp, frame, flex, cr);
    if (!cr.real) return false;

    // Both stiffeners of a pair buckle together at the pair's lowest root; in
    // compression the lower pair is the mirror of the upper one.
    // Each stiffener's own spring, with the other one of its pair held: the
    // diagonal of the pair's spring matrix (shown beside the results).
    const Real det = flex.f11 * flex.f22 - flex.f12 * flex.f12;
    // In compression all four stiffeners are in a pair. In bending only the compressed pair is,
    // and the other two get the no-buckling stress. K is the diagonal of the inverse of the 2×2
    // flexibility matrix. Example: f11 2, f22 1, f12 1 give det 1, edge K 1 and web K 2.
    for (int j = 1; j <= 4; ++j) {
        const bool isEdge = j == 1 || j == 4;
        const bool inPair = !load.bending || (upper ? j <= 2 : j >= 3);
        StiffenerState& s = st.items[j];
        s.sigmaCr = inPair && s.sigma < 0 ? cr.sigma : kNoBucklingStress;
        if (inPair) s.K = (isEdge ? flex.f22 : flex.f11) / det;
    }
    if (gr) {
        *gr << "Lambda z kreska_1 " << FormatDot(std::sqrt(in.fyb / edge.sigmaCr), "##0.000") << "  Lambda z kreska_2 "
            << FormatDot(std::sqrt(in.fyb / web.sigmaCr), "##0.000") << '\n'
            << "sig1cr " << FormatDot(edge.sigmaCr, "######0.00") << "  sig2cr " << FormatDot(web.sigmaCr, "######0.00")
            << '\n';
    }
    return true;
}

// Channels and Z sections: each edge stiffener on its own spring.
bool EdgeCriticalStresses(const EffectiveSectionInput& in, const StiffenerLoad& load, StiffenerStates& st,
                          std::ostringstream* wsp) {
    // With fewer than two stiffeners no springs are set.
    if (st.count < 2) return true;
    const Real t = in.model->outline.t;
    StiffenerState& s1 = st.items[1];
    StiffenerState& s2 = st.items[2];
    // The web height is taken as dimH - t. The coupling term between the two flanges is used only
    // in compression.
    const EdgeSprings k = EdgeStiffenerSprings(t, in.dimH - t, s1.b, s2.b, s1.As, s2.As, !load.bending);
    s1.K = k.K1;
    s2.K = k.K2;
    if (wsp) {
        *wsp << "Sila " << (load.bending ? 2 : 1) << "   K1 = " << FormatDot(k.K1, "###0.0000")
             << "    K2 = " << FormatDot(k.K2, "###0.0000") << '\n';
    }
    // Each stiffener gets its own critical stress from its own spring.
    for (StiffenerState* s : {&s1, &s2}) s->sigmaCr = SingleStiffenerCriticalStress(s->K, s->Is, s->As);
    return true;
}

// t_s of the first stiffener that holds the wall, t elsewhere (and
// everywhere when the analysis failed).
void AssignWallThickness(const SectionOutline& o, const StiffenerStates& st, bool analysed, WallThickness& tRed) {
    // Every wall starts at t, so a failed analysis still leaves a complete tRed. A wall covered by
    // two groups takes the t_s of the lower-numbered group.
    for (int w = 1; w <= o.wallCount; ++w) {
        tRed[w] = o.t;
        if (!analysed) continue;
        for (int j = 1; j <= st.count; ++j) {
            if (w >= st.items[j].firstWall && w <= st.items[j].lastWall) {
                tRed[w] = st.items[j].ts;
                break;
            }
        }
    }
}

void TraceStiffener(std::ostringstream& out, int j, const StiffenerState& s) {
    out << "Nr usztywnienia  i n-ry elementow " << j << "  " << s.firstWall << " " << s.lastWall
        << "  Aeu=" << FormatDot(s.As, "####0.00") << "  sr.c: " << FormatDot(s.xs, "####0.00") << " "
        << FormatDot(s.ys, "####0.00") << "  Jxeu=" << FormatDot(s.Ix, "######0.0")
        << " Jyeu=" << FormatDot(s.Iy, "######0.0") << " Jxyeu=" << FormatDot(s.Ixy, "######0.0")
        << " Jtetau=" << FormatDot(s.Is, "######0.0") << "  kat=" << FormatDot(s.theta, "##0.000")
        << "  b (EN) = " << FormatDot(s.b, "###0.00") << '\n';
}

}  // namespace

// Example: lambda 1.0 gives 1.47 - 0.723 = 0.747, and lambda 2.0 gives 0.66 / 2 = 0.33.
Real DistortionalReduction(Real lambdaD) {
    if (lambdaD <= 0.65f) return 1;
    if (lambdaD < 1.38f) return 1.47f - 0.723f * lambdaD;
    return 0.66f / lambdaD;
}

Real SingleStiffenerCriticalStress(Real K, Real Is, Real As) {
    const Real product = K * kYoungModulus * Is;
    // The negated tests also catch NaN, which then gives 0 and later chi_d 0.
    if (!(product > 0) || !(As > 0)) return 0;
    return 2 * std::sqrt(product) / As;
}

EdgeSprings EdgeStiffenerSprings(Real t, Real hw, Real b1, Real b2, Real As1, Real As2, bool compression) {
    // In compression an As1 of zero makes both kf and its inverse 0, so the cross term drops out
    // of both springs.
    const Real kf = compression && As1 > 0 ? As2 / As1 : 0;
    const Real kfOther = compression && kf > 0 ? 1 / kf : 0;
    const Real numerator = kYoungModulus * t * t * t / kSpringDivisor;
    const Real cross = 0.5f * std::fabs(b1 * b2) * hw;
    EdgeSprings k;
    // b1 keeps its sign from MeasureStiffener (xs - webX), hence the absolute values in the cubic
    // and cross terms; b1² is already non-negative.
    k.K1 = numerator / (b1 * b1 * hw + std::fabs(b1 * b1 * b1) + cross * kf);
    k.K2 = numerator / (b2 * b2 * hw + std::fabs(b2 * b2 * b2) + cross * kfOther);
    return k;
}

Real StiffenerReducedThickness(Real chiD, Real t, Real sigmaRef, Real sigmaS, int stressLimitMode, Real fyb) {
    // Example: chiD 0.8, t 1.5, sigmaRef -200 and sigmaS -250 give 0.8 × 1.5 × 200 / 250 = 0.96.
    // In mode 2 with fyb 350 this becomes 0.96 × 1.75 = 1.68, capped at 1.5.
    if (sigmaS >= 0) return t;
    const Real ref = std::fabs(sigmaRef);
    Real ts = chiD * t * ref / std::fabs(sigmaS);
    if (stressLimitMode == 2 && ref < fyb && ref > 0) ts *= fyb / ref;
    // A NaN result falls back to t.
    if (!(ts >= 0)) return t;
    return std::min(ts, t);
}

StiffenerState MeasureStiffener(const SectionOutline& outline, int firstWall, int lastWall, const WallPieces& pieces,
                                Real t, Real webX) {
    StiffenerState s;
    s.firstWall = firstWall;
    s.lastWall = lastWall;
    s.element = outline.walls[firstWall].stiffenedElement;
    WallThickness full;
    // The properties use the unreduced thickness, so the stiffener is measured the same way on
    // every pass whatever the previous t_red.
    full.fill(t);

    // The stiffener's walls, then the adjoining piece of the flange.
    auto forEachPart = [&](auto&& f) {
        ForEachEffectivePart(outline, pieces, full, firstWall, lastWall, f);
        if (lastWall < outline.wallCount) {
            int k = 0;
            ForEachEffectivePart(outline, pieces, full, lastWall + 1, lastWall + 1, [&](const EffectivePart& p) {
                // Only the first part of the following wall belongs to the stiffener.
                if (k++ == 0) f(p);
            });
        }
        if (firstWall > 1) {
            int k = 0;
            ForEachEffectivePart(outline, pieces, full, firstWall - 1, firstWall - 1, [&](const EffectivePart& p) {
                // Only the second part of the preceding wall belongs to the stiffener.
                if (k++ == 1) f(p);
            });
        }
    };
    Real sx = 0, sy = 0;
    forEachPart([&](const EffectivePart& p) {
        // Parts with sign -1 run beyond their wall and subtract their area.
        const Real dA = p.sign * SegmentLength(p.from.x, p.from.y, p.to.x, p.to.y) * p.t;
        s.As += dA;
        sx += dA * (p.from.x + p.to.x) / 2;
        sy += dA * (p.from.y + p.to.y) / 2;
    });
    // A stiffener of zero area gets its centroid at the origin instead of dividing by zero.
    s.xs = s.As != 0 ? sx / s.As : 0;
    s.ys = s.As != 0 ? sy / s.As : 0;
    // Oblicz10 accumulates into s.Ix, s.Iy and s.Ixy, which start at their defaults, about the
    // stiffener's own centroid.
    forEachPart([&](const EffectivePart& p) {
        Oblicz10(p.from.x - s.xs, p.from.y - s.ys, p.to.x - s.xs, p.to.y - s.ys, p.theta, static_cast<Real>(p.sign),
                 p.t, s.Ix, s.Iy, s.Ixy);
    });
    s.theta = ElementDirection(outline, s.element);
    const Real c2 = std::cos(2 * s.theta), s2 = std::sin(2 * s.theta);
    // I_s is the second moment about the axis at angle theta: theta 0 gives Ix, and theta π/2
    // gives Iy.
    s.Is = (s.Ix + s.Iy) / 2 + (s.Ix - s.Iy) / 2 * c2 - s.Ixy * s2;
    s.b = s.xs - webX;
    s.ts = t;
    return s;
}

Step AnalyseStiffeners(const EffectiveSectionInput& in, const WallPieces& pieces, const StiffenerLoad& load,
                       StiffenerStates& st, WallThickness& tRed, EffectiveSectionTrace* trace) {
    const SectionModel& model = *in.model;
    const SectionOutline& o = model.outline;
    const Real t = o.t;
    const int action = load.bending ? 2 : 1;
    // The coordinates are relative to the gross centroid, so the web mid-line lies at x =
    // -centroidX.
    const Real webX = -model.properties.centroidX;
    std::ostringstream anal, wsp, gr;

    // The states are cleared so that values from a previous pass never leak into this one.
    st = {};
    // The group count is capped at the storage size of StiffenerStates.
    st.count = std::min<int>(model.stiffeners.stiffenerGroupCount, MaxStiffenerGroups);
    const bool tracing = trace != nullptr;
    if (tracing) anal << "SILA TYPU " << action << '\n';
    for (int j = 1; j <= st.count; ++j) {
        const StiffenerGroup& g = model.stiffeners.groups[j];
        st.items[j] = MeasureStiffener(o, g.firstWall, g.lastWall, pieces, t, webX);
        st.items[j].sigma = StiffenerStress(load, st.items[j]);
        if (tracing) TraceStiffener(anal, j, st.items[j]);
    }

    if (tracing) {
        gr << "Naprezenia 25.07 sila " << action << '\n';
        for (int j = 1; j <= st.count; ++j) gr << FormatDot(st.items[j].sigma, "#####0.00") << '\n';
    }

    const bool ok = o.shapeCode == ShapeCode::Sigma
                        ? SigmaCriticalStresses(in, load, st, tracing ? &wsp : nullptr, tracing ? &gr : nullptr)
                        : EdgeCriticalStresses(in, load, st, tracing ? &wsp : nullptr);
    // When the pair model fails no stiffener is reduced, and AssignWallThickness leaves every wall
    // at t.
    if (ok) {
        const Real ref = ReferenceStress(load, st);
        for (int j = 1; j <= st.count; ++j) {
            StiffenerState& s = st.items[j];
            Reduce(s, t, ref, in);
            if (!tracing) continue;
            gr << "Usztywnienie " << j << "  naprężenie " << FormatDot(s.sigma, "#####0.00")
               << "  napr. max.:" << FormatDot(ref, "#####0.00") << '\n'
               << "Kappa_d " << FormatDot(s.chiD, "0.0000") << '\n';
        }
    }

    AssignWallThickness(o, st, ok, tRed);
    if (trace) {
        gr << "Grubosci poszczególnych elementow:\n";
        for (int w = 1; w <= o.wallCount; ++w) gr << w << "  " << FormatDot(tRed[w], "##0.0000") << '\n';
        trace->analUszt += anal.str();
        trace->wspolusz += wsp.str();
        trace->grubosci += gr.str();
    }
    // The stop carries a fixed message; the traces above have already been appended.
    if (!ok) return Stop{NegativeRootMessage()};
    return Done{};
}

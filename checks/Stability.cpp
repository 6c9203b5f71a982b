/*
 * Works out the stability quantities of a member's free flange. StabilitySectionOf gathers the
 * section values the checks need. ComputeFreeFlangeLength picks tabulated coefficient rows by
 * static scheme, bracing count and sign of qz to get the buckling length Lfz and the KR correction
 * factors. ComputeReductionFactors turns lengths into slendernesses and reduction factors through
 * the buckling curves. ComputeFreeFlangeMoments gives the lateral and torsion moments of the
 * flange, and ComputeInteractionFactors combines the reduction factors with the axial force.
 */
#include "checks/Stability.h"

#include <algorithm>
#include <cmath>

#include "checks/DesignResults.h"
#include "checks/Restraint.h"
#include "input/DesignInput.h"
#include "input/ShapeTraits.h"
#include "platform/DesignConstants.h"
#include "section/SectionStep.h"

namespace {

// Imperfection factors and plateau slendernesses of the two curves; the lateral-torsional curve
// also scales λ̄² by kLTBeta.
constexpr Real kCurveBAlpha = 0.34f;
constexpr Real kCurveBPlateau = 0.2f;
constexpr Real kLTAlpha = 0.34f;
constexpr Real kLTPlateau = 0.4f;
constexpr Real kLTBeta = 0.75f;

// Each coefficient table has four entries, so counts below 0 use entry 0 and counts above 3 use
// entry 3.
int ClampBraces(int bracingCount) { return std::clamp(bracingCount, 0, 3); }

// Rows of the buckling-length coefficients, named by the shape of the
// moment diagram they belong to.
constexpr FreeFlangeLengthCoeffs kEta0694{0.694f, 5.45f, 1.27f, -0.168f};
constexpr FreeFlangeLengthCoeffs kEta0800{0.8f, 6.75f, 1.49f, -0.155f};
constexpr FreeFlangeLengthCoeffs kEta0902{0.902f, 8.55f, 2.18f, -0.111f};
constexpr FreeFlangeLengthCoeffs kEta0515{0.515f, 1.26f, 0.868f, -0.242f};
constexpr FreeFlangeLengthCoeffs kEta0306{0.306f, 0.232f, 0.742f, -0.279f};
constexpr FreeFlangeLengthCoeffs kEta0414{0.414f, 1.72f, 1.11f, -0.178f};
constexpr FreeFlangeLengthCoeffs kEta0596{0.596f, 2.33f, 1.15f, -0.192f};
constexpr FreeFlangeLengthCoeffs kEta0657{0.657f, 8.17f, 2.22f, -0.107f};

bool IsContinuousEnd(int scheme) { return scheme == SchemeTwoSpan || scheme == SchemeThreeSpanEnd; }

constexpr CorrectionPair kKR0225{-0.0225f, 1.013f};
constexpr CorrectionPair kKR0314{0.0314f, 0.396f};
constexpr CorrectionPair kKR0125{-0.0125f, 0.198f};
constexpr CorrectionPair kKR0178{0.0178f, 0.191f};
constexpr CorrectionPair kKR0141{-0.0141f, 0.416f};
constexpr CorrectionPair kKROne{0, 1};

// The radicand is clamped at 0 so rounding never yields a NaN from sqrt.
Real Reduce(Real phi, Real squared) { return 1 / (phi + std::sqrt(std::max<Real>(phi * phi - squared, 0))); }

// A wall number past wallCount gives 0 instead of reading outside the outline.
Real WallY(const SectionModel& model, int wall) {
    if (wall > model.outline.wallCount) return 0;
    return model.outline.walls[wall].y1();
}

Real WallX(const SectionModel& model, int wall) {
    if (wall > model.outline.wallCount) return 0;
    return model.outline.walls[wall].x1();
}

}  // namespace

// Downward load (qz > 0) and uplift use different tables. A scheme not listed for that sign gives
// no row.
std::optional<FreeFlangeLengthCoeffs> FreeFlangeLengthCoeffsOf(Real qz, int staticScheme, int bracingCount) {
    const int n = ClampBraces(bracingCount);
    if (qz > 0) {
        if (staticScheme == SchemeSimple) {
            constexpr FreeFlangeLengthCoeffs row[] = {kEta0694, kEta0800, kEta0902, kEta0902};
            return row[n];
        }
        if (IsContinuousEnd(staticScheme)) {
            constexpr FreeFlangeLengthCoeffs row[] = {kEta0515, kEta0800, kEta0800, kEta0902};
            return row[n];
        }
        if (staticScheme == SchemeThreeSpanMiddle) {
            constexpr FreeFlangeLengthCoeffs row[] = {kEta0306, kEta0515, kEta0800, kEta0800};
            return row[n];
        }
        return std::nullopt;
    }
    if (IsContinuousEnd(staticScheme)) {
        constexpr FreeFlangeLengthCoeffs row[] = {kEta0414, kEta0515, kEta0596, kEta0694};
        return row[n];
    }
    if (staticScheme == SchemeThreeSpanMiddle) {
        constexpr FreeFlangeLengthCoeffs row[] = {kEta0657, kEta0596, kEta0596, kEta0694};
        return row[n];
    }
    return std::nullopt;  // simple beam pressed onto the sheeting: no free flange in compression
}

// With R = 1, La = 5000 and the simple beam's first row: 0.694·5000·(1+5.45)^-0.168 ≈
// 0.694·5000·0.731 ≈ 2537 mm. When no row applies, the whole member length is returned.
Real FreeFlangeBucklingLength(Real qz, int staticScheme, int bracingCount, Real memberLength,
                              Real lengthBetweenRestraints, Real springR) {
    const auto eta = FreeFlangeLengthCoeffsOf(qz, staticScheme, bracingCount);
    if (!eta) return memberLength;
    // A negative spring is clamped to 0 so that pow never gets a negative base; R = 0 gives
    // eta1·La.
    const Real R = std::max<Real>(springR, 0);
    return eta->eta1 * lengthBetweenRestraints * std::pow(1 + eta->eta2 * std::pow(R, eta->eta3), eta->eta4);
}

// For the simple beam only the span gets a scheme-dependent pair; the support pair kKROne makes
// its factor exactly 1.
CorrectionPairs CorrectionPairsOf(int staticScheme, int bracingCount) {
    const int n = ClampBraces(bracingCount);
    if (staticScheme == SchemeSimple) {
        constexpr CorrectionPair span[] = {kKR0225, kKR0314, kKR0125, kKR0178};
        return {span[n], kKROne};
    }
    if (IsContinuousEnd(staticScheme)) {
        constexpr CorrectionPairs row[] = {
            {kKR0141, kKR0314}, {kKR0314, kKR0178}, {kKR0314, kKR0178}, {kKR0125, kKR0178}};
        return row[n];
    }
    if (staticScheme == SchemeThreeSpanMiddle) {
        // Even bracing counts (0 and 2) share one pair, odd counts (1 and 3) another.
        if (n % 2 == 0) return {kKR0125, kKR0314};
        return {kKR0178, kKR0178};
    }
    return {};
}

// R = 0 always gives 1. With kKR0225 and R = 10: (1 − 0.225)/(1 + 10.13) ≈ 0.070.
Real CorrectionFactor(CorrectionPair pair, Real springR) { return (1 + pair.a * springR) / (1 + pair.b * springR); }

Real Lambda1Of(Real fyb) { return kPi * std::sqrt(kYoungModulus / fyb); }

// For λ̄ = 1: φ = 0.5(1 + 0.34·0.8 + 1) = 1.136 and χ = 1/(1.136 + √0.2905) ≈ 0.597.
BucklingReduction CurveB(Real lambdaBar) {
    BucklingReduction r;
    r.lambdaBar = lambdaBar;
    r.phi = 0.5f * (1 + kCurveBAlpha * (lambdaBar - kCurveBPlateau) + lambdaBar * lambdaBar);
    r.chi = std::min<Real>(Reduce(r.phi, lambdaBar * lambdaBar), 1);
    return r;
}

BucklingReduction FreeFlangeLateralTorsional(Real lambdaBar) {
    BucklingReduction r;
    r.lambdaBar = lambdaBar;
    const Real l2 = lambdaBar * lambdaBar;
    r.phi = 0.5f * (1 + kLTAlpha * (lambdaBar - kLTPlateau) + kLTBeta * l2);
    Real chi = Reduce(r.phi, kLTBeta * l2);
    // The 1/λ̄² cap is skipped at λ̄ = 0 to avoid a division by zero; χ is then capped at 1 only.
    if (l2 > 0) chi = std::min(chi, 1 / l2);
    r.chi = std::min<Real>(chi, 1);
    return r;
}

// The pieces meet at the break points (5 at R = 4, 13 at R = 36, 25 at R = 144), so B grows
// continuously with R.
Real ElasticFoundationB(Real springR) {
    const Real R = std::max<Real>(springR, 0);
    if (R <= 4) return 1 + R;
    if (R <= 36) return 4 + R / 4;
    if (R <= 144) return 9 + R / 9;
    return 16 + R / 16;
}

// For R = 20, B = 9 and the length is La/3.
Real ElasticFoundationLength(Real lengthBetweenRestraints, Real springR) {
    return lengthBetweenRestraints / std::sqrt(ElasticFoundationB(springR));
}

// Because of the minimum, a slenderness above 1 counts as 1 (for Cm and n not negative).
Real InteractionFactor(Real Cm, Real lambdaBar, Real n) {
    return std::min(Cm * (1 + 0.6f * lambdaBar * n), Cm * (1 + 0.6f * n));
}

StabilitySection StabilitySectionOf(const SectionModel& model) {
    StabilitySection s;
    s.shapeCode = model.shapeCode;
    s.area = model.properties.area;
    s.Ix = model.properties.Ix;
    s.Ixy = model.properties.Ixy;
    s.xShear = model.properties.shearCentreX;
    s.yShear = model.properties.shearCentreY;
    // Shapes without traits keep the default web and flange positions.
    if (const ShapeTraits* walls = FindShapeTraits(model.shapeCode)) {
        s.xWeb = WallX(model, walls->web.first);
        s.yTopFlange = WallY(model, walls->upperFlange);
        s.yBottomFlange = WallY(model, walls->lowerFlange);
    }
    s.freeFlangeA = model.freeFlange.freeFlangeA;
    s.freeFlangeI = model.freeFlange.freeFlangeI;
    s.freeFlangeA2 = model.freeFlange.freeFlangeA2;
    s.freeFlangeI2 = model.freeFlange.freeFlangeI2;
    return s;
}

FreeFlangeLength ComputeFreeFlangeLength(const DesignInput& input, Real qz, Real springR) {
    FreeFlangeLength f;
    const Real L = input.elementLength;
    const Real La = LengthBetweenRestraints(input.bracingCount, L, input.bracingSpacing);
    f.Lfz = FreeFlangeBucklingLength(qz, input.staticScheme, input.bracingCount, L, La, springR);
    const CorrectionPairs kr = CorrectionPairsOf(input.staticScheme, input.bracingCount);
    f.KRSpan = CorrectionFactor(kr.span, springR);
    f.KRSupport = CorrectionFactor(kr.support, springR);
    return f;
}

FreeFlangeMoments ComputeFreeFlangeMoments(const DesignInput& input, const StabilitySection& section,
                                           const FreeFlangeLoads& loads) {
    FreeFlangeMoments m;
    // H is the depth less one thickness, the lever between the two flanges in the moments below.
    const Real H = input.dimH - input.thickness;
    const Real La = LengthBetweenRestraints(input.bracingCount, input.elementLength, input.bracingSpacing);
    const Real qz = loads.qz;
    const Real qss = loads.suction;
    // Suction reaches the flange through the fasteners, half a flange width
    // from the web; the sign is the one the torsion terms below expect.
    const Real e = qss > 0 ? -input.dimB / 2 : 0;
    const Real coeff = loads.lateralCoeff;

    // For the lipped Z the lateral moment is split between the flanges in the shares d2/H and
    // d1/H, which add up to the whole.
    if (section.shapeCode == ShapeCode::LippedZ) {
        const Real d1 = section.yTopFlange - section.yShear;
        const Real d2 = H - d1;
        const Real LaM = La / 1000;
        // La is converted to metres here, while the torsion terms use millimetres and divide by
        // 1e6 instead.
        const Real lateral = coeff * qz * LaM * LaM * (section.Ixy / section.Ix);
        m.MfzLateral1 = lateral * d2 / H;
        m.MfzLateral2 = lateral * d1 / H;
        m.MfzTorsion = -coeff * e * qss * La * La / (H * 1e6f);
        m.MzFlange1 = loads.MyCorr * d2 / (H * 1e6f);
        m.MzFlange2 = loads.MyCorr * d1 / (H * 1e6f);
    } else {
        // Other shapes get a torsion moment from the suction eccentricity and from qz acting at
        // the shear centre's offset from the web. Only flange 1 gets a bending share, half of
        // MyCorr; the lateral moments keep their defaults.
        m.MfzTorsion = coeff * La * La * (e * qss + (section.xShear - section.xWeb) * qz) / (H * 1e6f);
        m.MzFlange1 = 0.5f * loads.MyCorr / 1e6f;
    }
    m.MfzTorsionOpposite = -m.MfzTorsion;
    // The effective section moduli are taken at the flange levels, measured from the effective
    // bending axis bendingDy.
    m.WeffTop = loads.IxEffMx / std::fabs(section.yTopFlange - loads.bendingDy);
    m.WeffBottom = loads.IxEffMx / std::fabs(section.yBottomFlange - loads.bendingDy);
    return m;
}

ReductionFactors ComputeReductionFactors(const DesignInput& input, const StabilitySection& section,
                                         const ReductionInputs& check) {
    ReductionFactors f;
    const Real lambda1 = Lambda1Of(input.fyb);
    f.Lambda1 = lambda1;
    const Real L = input.elementLength;

    const Real ix = std::sqrt(section.Ix / section.area);
    // The flexural slenderness about x uses L·muY and the factor √(AeffN/area) for the effective
    // area.
    const BucklingReduction x = CurveB(L * input.muY * std::sqrt(check.AeffN / section.area) / (ix * lambda1));
    f.LambdaBarX = x.lambdaBar;
    f.PhiX = x.phi;
    f.ChiX = x.chi;

    const bool lippedZ = section.shapeCode == ShapeCode::LippedZ;
    // The lipped Z uses the second set of free-flange properties for this slenderness; the
    // flange-only slenderness below always uses the first set.
    const Real iz = lippedZ ? std::sqrt(section.freeFlangeI2 / section.freeFlangeA2)
                            : std::sqrt(section.freeFlangeI / section.freeFlangeA);
    const BucklingReduction z = CurveB(check.Lfz / (iz * lambda1));
    f.LambdaBarZ = z.lambdaBar;
    f.PhiZ = z.phi;
    f.ChiZ = z.chi;

    const Real ifz = std::sqrt(section.freeFlangeI / section.freeFlangeA);
    f.Ifz = ifz;
    const BucklingReduction fz = CurveB(check.Lfz / (ifz * lambda1));
    f.LambdaBarFz = fz.lambdaBar;
    f.ChiFz = fz.chi;
    // When Lfz is not positive, the member length stands in for the lateral-torsional slenderness.
    f.LambdaBarLT = (check.Lfz > 0 ? check.Lfz : L) / (ifz * lambda1);

    // A negative NEd means compression. Only then are the axial fields filled; otherwise they keep
    // their defaults.
    const bool compressed = check.NEd < 0;
    if (compressed) {
        const Real La = LengthBetweenRestraints(input.bracingCount, L, input.bracingSpacing);
        f.LfzAxial = ElasticFoundationLength(La, check.springR);
        const BucklingReduction axial = CurveB(f.LfzAxial / (ifz * lambda1));
        f.LambdaBarAxial = axial.lambdaBar;
        f.PhiAxial = axial.phi;
        f.ChiAxial = axial.chi;
    }

    const BucklingReduction lt = FreeFlangeLateralTorsional(f.LambdaBarLT);
    f.PhiLT = lt.phi;
    f.ChiLT = lt.chi;
    // Under compression with the sheeted flange compressed by the moment, the
    // free flange is in tension from bending: no lateral-torsional reduction.
    if (compressed && check.MxCorr < 0) f.ChiLT = 1;
    return f;
}

InteractionFactors ComputeInteractionFactors(const DesignInput& input, const StabilitySection& section, Real Cmy,
                                             Real Cmz, Real NEd, Real AeffN, const ReductionFactors& r) {
    InteractionFactors k;
    // Without compression all interaction factors stay at their defaults.
    if (NEd >= 0) return k;
    const Real N = std::fabs(NEd);
    const Real resistance = AeffN * input.fyb;
    // N/(AeffN·fyb·χ) is the utilisation of the buckling resistance in the interaction formula.
    k.Kyy = InteractionFactor(Cmy, r.LambdaBarX, N / (resistance * r.ChiX));
    // The lipped Z uses the axial reduction on the elastic foundation, while other shapes use the
    // z reduction.
    if (section.shapeCode == ShapeCode::LippedZ)
        k.KFlange = InteractionFactor(Cmz, r.LambdaBarAxial, N / (resistance * r.ChiAxial));
    else k.KFlange = InteractionFactor(Cmz, r.LambdaBarZ, N / (resistance * r.ChiZ));
    return k;
}

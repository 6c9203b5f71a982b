/*
 * Turns one check's results into the utilisation ratios the report prints: restrained and free
 * flange stress, lateral-torsional buckling, interaction under compression, free flange buckling,
 * and the support sum of moment and reaction. RatioSectionOf gathers the section values once, and
 * ComputeCheckRatios applies the per-check formulas for check u. Axial forces are multiplied by
 * 1e3 and free-flange moments by 1e6 before dividing by areas and moduli; MxCorr is divided
 * directly. RatioMark and RatioMarkAgainst grade a ratio into four marks.
 */
#include "checks/Ratios.h"

#include <cmath>
#include <limits>

#include "checks/DesignResults.h"
#include "checks/WebCrippling.h"
#include "input/DesignInput.h"
#include "input/NumberText.h"
#include "section/SectionStep.h"

namespace {

// A non-positive denominator gives infinity, so a zero resistance grades as " > 1!" instead of
// dividing by zero.
Real Divide(Real numerator, Real denominator) {
    if (denominator > 0) return numerator / denominator;
    return std::numeric_limits<Real>::infinity();
}

}  // namespace

RatioSection RatioSectionOf(const DesignInput& input, const SectionModel& model) {
    RatioSection s;
    s.shapeCode = model.shapeCode;
    s.fyb = input.fyb;
    s.fya = model.properties.fya;
    s.area = model.properties.area;
    s.freeFlangeW1 = model.freeFlange.freeFlangeW1;
    s.freeFlangeW2 = model.freeFlange.freeFlangeW2;
    return s;
}

Real FreeFlangeDesignMoment(const CheckResult& c, ShapeCode shapeCode) {
    // Position "e" takes the support factor KRSupport and any other position the span factor. The
    // lipped Z uses its second flange moment and modulus; other shapes use the first.
    const Real kR = c.Position == "e" ? c.KRSupport : c.KRSpan;
    const Real flange = shapeCode == ShapeCode::LippedZ ? c.MzFlange2 : c.MzFlange1;
    return kR * (c.MfzTorsion + c.MfzLateral2 + flange);
}

Real FreeFlangeDesignModulus(const RatioSection& s) {
    return s.shapeCode == ShapeCode::LippedZ ? s.freeFlangeW2 : s.freeFlangeW1;
}

FlangeStress RestrainedFlangeRatio(const CheckResult& c, Real axialForce, const RatioSection& s) {
    FlangeStress r;
    r.axialStress = axialForce * 1e3f / c.AeffN;
    r.bendingStress = c.MxCorr / c.WeffTop;
    r.stress = std::fabs(r.axialStress + r.bendingStress);
    r.ratio = r.stress / s.fyb;
    return r;
}

FlangeStress FreeFlangeStressRatio(const CheckResult& c, Real axialForce, const RatioSection& s) {
    FlangeStress r;
    r.axialStress = axialForce * 1e3f / c.AeffN;
    r.bendingStress = c.MxCorr / c.WeffBottom;
    // σB is axial minus bending stress. The flange counts as mainly compressed when half of
    // |bending| exceeds σB, and only then is the lateral bending stress added. Example: axial 0
    // and bending 100 give σB = −100; since 50 > −100, the lateral stress is added.
    const Real sigmaB = r.axialStress - r.bendingStress;
    r.mainlyCompressed = std::fabs(r.bendingStress) * 0.5f > sigmaB;
    if (r.mainlyCompressed)
        r.lateralStress = std::fabs(FreeFlangeDesignMoment(c, s.shapeCode)) * 1e6f / FreeFlangeDesignModulus(s);
    r.stress = std::fabs(sigmaB) + r.lateralStress;
    r.ratio = r.stress / s.fyb;
    return r;
}

// A positive MxCorr uses the bottom modulus; zero or negative uses the top one.
Real MemberBucklingModulus(const CheckResult& c) { return c.MxCorr > 0 ? c.WeffBottom : c.WeffTop; }

Real LateralTorsionalRatio(const CheckResult& c, const RatioSection& s) {
    return std::fabs(c.MxCorr) / (s.fyb * MemberBucklingModulus(c) * c.ChiLT);
}

InteractionRatio InteractionCheckRatio(const CheckResult& c, Real axialForce, const RatioSection& s) {
    InteractionRatio r;
    r.axialTerm = std::fabs(axialForce) * 1e3f / (c.AeffN * s.fyb * c.ChiX);
    r.bendingTerm = c.Kyy * std::fabs(c.MxCorr) / (s.fyb * c.ChiLT * MemberBucklingModulus(c));
    // The free-flange term is added only under a positive moment.
    r.hasFlangeTerm = c.MxCorr > 0;
    if (r.hasFlangeTerm)
        r.flangeTerm = c.KFlange * std::fabs(FreeFlangeDesignMoment(c, s.shapeCode)) * 1e6f / (s.freeFlangeW2 * s.fyb);
    r.ratio = r.axialTerm + r.bendingTerm + r.flangeTerm;
    return r;
}

FreeFlangeBuckling FreeFlangeBucklingRatio(const CheckResult& c, Real axialForce, const RatioSection& s) {
    FreeFlangeBuckling r;
    const Real N = axialForce * 1e3f;  // N
    const Real M = c.MxCorr;
    const Real fyb = s.fyb;
    const Real Wb = c.WeffBottom;
    // Tension or zero axial force uses the gross area; compression uses the effective area AeffN.
    r.areaN = axialForce >= 0 ? s.area : c.AeffN;
    r.sigmaB = N / r.areaN - M / Wb;
    r.flangeTerm = std::fabs(FreeFlangeDesignMoment(c, s.shapeCode)) * 1e6f / (s.freeFlangeW2 * fyb);
    const Real bendingLT = std::fabs(M) / (fyb * c.ChiLT * Wb);
    Real value = 0;
    // The form is chosen by the signs. With N ≥ 0: M ≥ 0 and σB < 0 give 'a', other M ≥ 0 gives
    // 'b', and M < 0 gives 'c'. With N < 0: M ≥ 0 gives 'd', M < 0 with σB < 0 gives 'e', and
    // otherwise 'f'. The flange term is added in every form.
    if (axialForce >= 0) {
        if (M >= 0 && r.sigmaB < 0) {
            r.form = 'a';
            value = std::fabs(N / (s.fya * r.areaN * c.ChiLT) - M / (fyb * c.ChiLT * Wb));
        } else if (M >= 0) {
            r.form = 'b';
            value = bendingLT;
        } else {
            r.form = 'c';
            value = std::fabs(N) / (fyb * r.areaN * c.ChiFz) + bendingLT;
        }
    } else {
        const Real axialTerm = N / (fyb * r.areaN * c.ChiAxial);
        if (M >= 0) {
            r.form = 'd';
            value = std::fabs(axialTerm) + bendingLT;
        } else if (r.sigmaB < 0) {
            r.form = 'e';
            value = std::fabs(axialTerm - M / (fyb * c.ChiAxial * Wb));
        } else {
            r.form = 'f';
            value = std::fabs(axialTerm) + bendingLT;
        }
    }
    r.ratio = value + r.flangeTerm;
    return r;
}

SupportCombination SupportCombinationRatio(Real supportMoment, Real supportReaction, Real webCripplingResistance,
                                           Real weffTop, Real weffBottom, Real fyb) {
    SupportCombination r;
    // The smaller modulus governs. Dividing by 1e6 scales it, so W = 20 000 and fyb = 350 give
    // 7.0.
    r.momentResistance = std::fmin(weffTop, weffBottom) * fyb / 1e6f;
    r.momentRatio = Divide(std::fabs(supportMoment), r.momentResistance);
    r.reactionRatio = Divide(supportReaction, webCripplingResistance);
    r.sum = r.momentRatio + r.reactionRatio;
    return r;
}

SupportCombination SupportCombinationOf(const SupportInput& support, const SupportCheckResult& result,
                                        const CheckResult& check, Real fyb) {
    return SupportCombinationRatio(support.SupportMoment, support.SupportReaction, result.WebCripplingResistance,
                                   check.WeffTop, check.WeffBottom, fyb);
}

std::optional<CheckRatios> ComputeCheckRatios(const DesignInput& input, const RatioSection& s,
                                              const DesignResults& results, int u) {
    const CheckResult& c = results.Check[u];
    // A check at position "0" yields no ratios.
    if (c.Position == "0") return std::nullopt;
    const Real N = input.axialForce[u];
    CheckRatios r;
    r.restrainedFlange = RestrainedFlangeRatio(c, N, s);
    r.freeFlange = FreeFlangeStressRatio(c, N, s);
    r.lateralTorsional = LateralTorsionalRatio(c, s);
    // The interaction ratio exists only for compression (N < 0); otherwise it stays unset.
    if (N < 0) r.interaction = InteractionCheckRatio(c, N, s);
    r.freeFlangeBuckling = FreeFlangeBucklingRatio(c, N, s);
    return r;
}

std::string RatioMark(Real ratio) {
    // Bands: up to 0.99 gives " < 1", up to 1.0 gives " <= 1", up to 1.05 gives " > 1", and
    // anything above, NaN included, gives " > 1!".
    if (ratio <= 0.99f) return " < 1";
    if (ratio <= 1.0f) return " <= 1";
    if (ratio <= 1.05f) return " > 1";
    return " > 1!";
}

std::string RatioMarkAgainst(Real value, Real limit) {
    const std::string L = FormatDot(limit, "#0.00");
    // The same bands scaled by the limit: with a limit of 200 the bounds are 198, 200 and 210, and
    // a value above 210 gets the "!" mark.
    if (value <= 0.99f * limit) return " < " + L;
    if (value <= limit) return " <= " + L;
    if (value <= 1.05f * limit) return " > " + L;
    return " > " + L + "!";
}

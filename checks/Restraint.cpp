/*
 * Computes the sheeting restraint of one check as a chain of plain functions: the guard refuses
 * any divisor that is not positive, the connection stiffness C_D,A and the sheeting stiffness
 * C_D,C are combined in series into C_D, C_D with the developed web height gives the lateral
 * spring K, and K with the length between restraints gives the parameter R.
 * ComputeSheetingRestraint calls them in that order. Each step reads only its arguments, and no
 * state is kept between calls.
 */
#include "checks/Restraint.h"

#include <cmath>

#include "input/DesignInput.h"
#include "platform/DesignConstants.h"

namespace {

// All refusals share the error icon and the caption, so the three stops differ only by their text.
Stop Refusal(const char* text) { return Stop{{text, MessageIcon::Error, kRestraintStopCaption}}; }

}  // namespace

// The order of the tests decides which message is shown when several values are zero: the fastener
// spacing first, then the purlin spacing, then the inertia.
Step CheckRestraintInputs(Real fastenerSpacing, Real purlinSpacing, Real freeFlangeI) {
    // Written as !(x > 0) so that a NaN is refused as well.
    if (!(fastenerSpacing > 0)) return Refusal(kZeroFastenerSpacingText);
    if (!(purlinSpacing > 0)) return Refusal(kZeroPurlinSpacingText);
    if (!(freeFlangeI > 0)) return Refusal(kZeroFreeFlangeInertiaText);
    return Done{};
}

RotationalRestraint ComputeRotationalRestraint(Real fastenerSpacing, int purlinPosition, Real sheetInertia,
                                               Real purlinSpacing) {
    RotationalRestraint r;
    // Needs fastenerSpacing > 0, as CheckRestraintInputs ensures; for example e_f = 500 mm gives
    // C_D,A = 130000 / 500 = 260.
    r.CDA = 130.0f * 1000.0f / fastenerSpacing;
    // Any position other than 1, including 0 or a negative value, takes the end-purlin factor 2.
    r.CDCFactor = purlinPosition == 1 ? 4.0f : 2.0f;
    // The factor 10 turns cm⁴/m into mm⁴/mm.
    r.CDC = 10.0f * r.CDCFactor * kYoungModulus * sheetInertia / purlinSpacing;
    // A part that is zero (no sheet stiffness) leaves no restraint at all.
    r.CD = (r.CDC > 0 && r.CDA > 0) ? 1.0f / (1.0f / r.CDC + 1.0f / r.CDA) : 0.0f;
    // Series sum, for example C_D,C = 1000 and C_D,A = 260 give C_D = 1 / (0.001 + 0.00385) ≈ 206,
    // which is below either part.
    return r;
}

Real DevelopedWebHeight(ShapeCode shapeCode, Real dimH, Real dimD, Real dimE, Real dimF) {
    // Only the sigma section has a folded web, so every other shape uses h unchanged and ignores
    // D, E and F.
    if (shapeCode != ShapeCode::Sigma) return dimH;
    // The vertical rise of each sloping web part: h = 200, D = 40, E = 40 give 100 - 40 - 20 = 40,
    // and with F = 10 each slope is sqrt(1600 + 100) ≈ 41.2, so h_d ≈ 80 + 40 + 82.5 = 202.5.
    const Real rise = dimH / 2 - dimD - dimE / 2;
    return 2 * dimD + dimE + 2 * std::sqrt(rise * rise + dimF * dimF);
}

Real LateralSpringStiffness(Real dimH, Real developedWebHeight, Real bmod, Real thickness, Real CD) {
    // Zero or NaN C_D returns 0 before the division h² / C_D.
    if (!(CD > 0)) return 0;
    const Real h2 = dimH * dimH;
    const Real nu2 = kPoissonRatio * kPoissonRatio;
    const Real webAndFlange =
        4 * (1 - nu2) * h2 * (developedWebHeight + bmod) / (kYoungModulus * thickness * thickness * thickness);
    // The flexibilities of the web and flange and of the rotational restraint add, and K is the
    // inverse of their sum.
    return 1 / (webAndFlange + h2 / CD);
}

Real LengthBetweenRestraints(int bracingCount, Real elementLength, Real bracingSpacing) {
    // Any count other than 0, including a negative one, uses the brace spacing.
    return bracingCount == 0 ? elementLength : bracingSpacing;
}

Real SpringParameter(Real springK, Real lengthBetweenRestraints, Real freeFlangeI) {
    const Real la2 = lengthBetweenRestraints * lengthBetweenRestraints;
    // L_a⁴ is formed as (L_a²)²; freeFlangeI has already been checked to be > 0 by the guard.
    return springK * la2 * la2 / (kPi * kPi * kPi * kPi * kYoungModulus * freeFlangeI);
}

Outcome<SheetingRestraint> ComputeSheetingRestraint(const DesignInput& input, Real freeFlangeI, Real bmod) {
    // The guard runs first so that none of the later divisions meets a zero. Its stop is handed on
    // unchanged as the outcome.
    if (Step inputs = CheckRestraintInputs(input.fastenerSpacing, input.purlinSpacing, freeFlangeI); !inputs.ok())
        return inputs.passOn<SheetingRestraint>();
    SheetingRestraint r;
    r.rotation = ComputeRotationalRestraint(input.fastenerSpacing, input.purlinPosition, input.sheetInertia,
                                            input.purlinSpacing);
    const Real hd = DevelopedWebHeight(input.shapeCode, input.dimH, input.dimD, input.dimE, input.dimF);
    // K is built from the combined C_D, so a missing sheet stiffness gives K = 0 and then R = 0.
    r.springK = LateralSpringStiffness(input.dimH, hd, bmod, input.thickness, r.rotation.CD);
    const Real la = LengthBetweenRestraints(input.bracingCount, input.elementLength, input.bracingSpacing);
    r.springR = SpringParameter(r.springK, la, freeFlangeI);
    return r;
}

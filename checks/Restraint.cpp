#include "checks/Restraint.h"

#include <cmath>

#include "checks/DesignResults.h"
#include "input/DesignInput.h"
#include "platform/DesignConstants.h"

namespace {

Message Stop(const char* text) {
    return Message{text, MessageIcon::Error, kRestraintStopCaption};
}

}  // namespace

std::optional<Message> CheckRestraintInputs(Real fastenerSpacing, Real purlinSpacing,
                                            Real freeFlangeI) {
    // Written as !(x > 0) so that a NaN is refused as well.
    if (!(fastenerSpacing > 0)) return Stop(kZeroFastenerSpacingText);
    if (!(purlinSpacing > 0)) return Stop(kZeroPurlinSpacingText);
    if (!(freeFlangeI > 0)) return Stop(kZeroFreeFlangeInertiaText);
    return std::nullopt;
}

RotationalRestraint ComputeRotationalRestraint(Real fastenerSpacing, int purlinPosition,
                                               Real sheetInertia, Real purlinSpacing) {
    RotationalRestraint r;
    r.CDA = 130.0f * 1000.0f / fastenerSpacing;
    r.CDCFactor = purlinPosition == 1 ? 4.0f : 2.0f;
    // The factor 10 turns cm⁴/m into mm⁴/mm.
    r.CDC = 10.0f * r.CDCFactor * kYoungModulus * sheetInertia / purlinSpacing;
    // A part that is zero (no sheet stiffness) leaves no restraint at all.
    r.CD = (r.CDC > 0 && r.CDA > 0) ? 1.0f / (1.0f / r.CDC + 1.0f / r.CDA) : 0.0f;
    return r;
}

Real DevelopedWebHeight(ShapeCode shapeCode, Real dimH, Real dimD, Real dimE, Real dimF) {
    if (shapeCode != ShapeCode::Sigma) return dimH;
    const Real rise = dimH / 2 - dimD - dimE / 2;
    return 2 * dimD + dimE + 2 * std::sqrt(rise * rise + dimF * dimF);
}

Real LateralSpringStiffness(Real dimH, Real developedWebHeight, Real bmod, Real thickness,
                            Real CD) {
    if (!(CD > 0)) return 0;
    const Real h2 = dimH * dimH;
    const Real nu2 = kPoissonRatio * kPoissonRatio;
    const Real webAndFlange = 4 * (1 - nu2) * h2 * (developedWebHeight + bmod) /
                              (kYoungModulus * thickness * thickness * thickness);
    return 1 / (webAndFlange + h2 / CD);
}

Real LengthBetweenRestraints(int bracingCount, Real elementLength, Real bracingSpacing) {
    return bracingCount == 0 ? elementLength : bracingSpacing;
}

Real SpringParameter(Real springK, Real lengthBetweenRestraints, Real freeFlangeI) {
    const Real la2 = lengthBetweenRestraints * lengthBetweenRestraints;
    return springK * la2 * la2 / (kPi * kPi * kPi * kPi * kYoungModulus * freeFlangeI);
}

std::optional<Message> ApplySheetingRestraint(const DesignInput& input, Real freeFlangeI, int u,
                                              DesignResults& results) {
    if (auto stop = CheckRestraintInputs(input.fastenerSpacing, input.purlinSpacing, freeFlangeI))
        return stop;
    const RotationalRestraint rot = ComputeRotationalRestraint(
        input.fastenerSpacing, input.purlinPosition, input.sheetInertia, input.purlinSpacing);
    results.CDA = rot.CDA;
    results.CDC = rot.CDC;
    results.CD = rot.CD;
    results.CDCFactor = rot.CDCFactor;
    CheckResult& check = results.Check[static_cast<std::size_t>(u)];
    const Real hd = DevelopedWebHeight(input.shapeCode, input.dimH, input.dimD, input.dimE,
                                       input.dimF);
    check.SpringK = LateralSpringStiffness(input.dimH, hd, check.Bmod, input.thickness, rot.CD);
    const Real la = LengthBetweenRestraints(input.bracingCount, input.elementLength,
                                            input.bracingSpacing);
    check.SpringR = SpringParameter(check.SpringK, la, freeFlangeI);
    return std::nullopt;
}

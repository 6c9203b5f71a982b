/*
 * Turns the static scheme and each check's load q_z into scheme moments, equivalent moment
 * factors, design actions and support defaults. Checks come in pairs per load case: odd u is the
 * span, even u the support, and moments from the odd check are copied to the even one. All of it
 * reads and writes the shared Scheme and Check tables of DesignResults, indexed 1..6. The moment
 * factors and design actions need the final (possibly edited) scheme moments, which is why the
 * dialog calls them after its edits.
 */
#include "checks/Schemes.h"

#include <cmath>
#include <string>

#include "input/DesignInput.h"
#include "input/ShapeTraits.h"
#include "input/UserInterface.h"
#include "section/SectionOutline.h"
#include "section/SectionProperties.h"

namespace {

// At most three load cases with two checks each, so u never passes 6, the size of the one-based
// tables.
int CheckCountOf(const DesignInput& input) {
    int n = input.loadCaseCount;
    if (n < 1) n = 1;
    if (n > 3) n = 3;
    return 2 * n;
}

// Moment and reaction coefficients (m, r) of the support defaults.
struct SupportCoeffs {
    Real m = 0;
    Real r = 0;
};

// The reaction coefficients are negative, so a gravity load (negative q_z) gives a positive
// reaction. For example, the inner support of a two-span beam with q_z = -2 kN/m and 6 m gives
// -1.25 · -2 · 6 = 15 kN.
SupportCoeffs SupportCoeffsOf(int staticScheme, bool firstSupport) {
    switch (staticScheme) {
    case SchemeSimple: return {0.0f, -0.5f};
    case SchemeTwoSpan: return firstSupport ? SupportCoeffs{0.0f, -0.375f} : SupportCoeffs{0.125f, -1.25f};
    case SchemeThreeSpanEnd: return firstSupport ? SupportCoeffs{0.0f, -0.4f} : SupportCoeffs{0.1f, -1.1f};
    case SchemeThreeSpanMiddle: return {0.1f, -1.1f};
    default: return {};
    }
}

// The diagram type goes into the text and the load case into the caption.
Message DiagramMessage(char diagramType, const std::string& sentence, int loadCase) {
    return Message{std::string("Momenty My - rozkład wg ") + diagramType + "\r\n" + sentence, MessageIcon::Error,
                   "Schemat nr " + std::to_string(loadCase)};
}

// The end moment that is zero is nudged so the ratio of the end moments exists.
Real EndMomentRatioOf(SchemeActions& a) {
    // The nudged end moment is written back into the actions. The ratio is folded into [-1, 1]:
    // start 20 and end 10 give psi 2, then 0.5.
    if (a.MomentEnd == 0) a.MomentEnd = 0.00001f;
    Real psi = a.MomentStart / a.MomentEnd;
    if (std::fabs(psi) > 1) psi = 1 / psi;
    return psi;
}

// Diagram type B: support moments with a span moment (continuous beams).
Step FactorsOfTypeB(SchemeActions& a, int loadCase) {
    // With no end moments the diagram is of type C, so type B refuses it.
    if (a.MomentStart == 0 && a.MomentEnd == 0)
        return Stop{DiagramMessage('B', "To jest wykres typu C a nie B!", loadCase)};
    Real psi = EndMomentRatioOf(a);
    // The span moment is measured against the larger end moment; on a tie the end moment is used.
    Real governing = std::fabs(a.MomentStart / a.MomentEnd) > 1 ? a.MomentStart : a.MomentEnd;
    Real alphaS = a.MomentSpan / governing;
    if (std::fabs(alphaS) > 1) return Stop{DiagramMessage('B', "To nie jest wykres typu B!", loadCase)};
    Real cm;
    // Worked example for the middle span: start and end are -0.1 qL², span 0.025 qL². That gives
    // psi = 1 and alphaS = -0.25, so cm = 0.1 + 0.2 = 0.3, then raised to the floor of 0.4.
    if (alphaS >= 0) cm = 0.2f + 0.8f * alphaS;
    else if (psi >= 0) cm = 0.1f - 0.8f * alphaS;
    else cm = 0.1f * (1 - psi) - 0.8f * alphaS;
    if (cm <= 0.4f) cm = 0.4f;
    a.EndMomentRatio = psi;
    a.EquivalentMomentFactor = cm;
    return Done{};
}

// Diagram type C: a span moment with (small) end moments (simple beam).
Step FactorsOfTypeC(SchemeActions& a, int loadCase) {
    // A span moment alone gives psi 0 and C_m 0.95.
    if (a.MomentStart == 0 && a.MomentEnd == 0) {
        a.EndMomentRatio = 0;
        a.EquivalentMomentFactor = 0.95f;
        return Done{};
    }
    Real psi = EndMomentRatioOf(a);
    // alphaH is the larger end moment over the span moment.
    Real alphaH =
        std::fabs(a.MomentStart / a.MomentEnd) > 1 ? a.MomentStart / a.MomentSpan : a.MomentEnd / a.MomentSpan;
    if (!(std::fabs(alphaH) <= 1))  // also refuses a zero span moment
        return Stop{DiagramMessage('C', "To nie jest wykres typu C!", loadCase)};
    Real term = 0.05f * alphaH;
    // When both are negative the term shrinks; alphaH = -0.5 and psi = -0.5 give 1 + 2 · -0.5 = 0,
    // so C_m stays 0.95.
    if (alphaH < 0 && psi < 0) term *= 1 + 2 * psi;
    a.EndMomentRatio = psi;
    a.EquivalentMomentFactor = 0.95f + term;
    return Done{};
}

}  // namespace

// qL² in kNm; for example, q_z = -2 kN/m on a simple 6 m span gives qL² = -72 and a span moment of
// -9 kNm.
SchemeMoments MomentsOfScheme(int staticScheme, Real qz, Real spanM) {
    const Real qL2 = qz * spanM * spanM;
    switch (staticScheme) {
    case SchemeSimple: return {0, 0.125f * qL2, 0};
    case SchemeTwoSpan: return {0, 9.0f / 128.0f * qL2, -0.125f * qL2};
    case SchemeThreeSpanEnd: return {0, 0.08f * qL2, -0.1f * qL2};
    case SchemeThreeSpanMiddle: return {-0.1f * qL2, 0.025f * qL2, -0.1f * qL2};
    default: return {};
    }
}

// elementLength is in mm; the scheme formulas take metres.
void ComputeSchemeMoments(const DesignInput& input, const OneBased<Real, 6>& qz, DesignResults& results) {
    const Real spanM = static_cast<Real>(input.elementLength) / 1000;
    for (int u = 1; u <= CheckCountOf(input); u += 2) {
        SchemeMoments m = MomentsOfScheme(input.staticScheme, qz[u], spanM);
        for (int v : {u, u + 1}) {
            results.Scheme[v].MomentStart = m.start;
            results.Scheme[v].MomentSpan = m.span;
            results.Scheme[v].MomentEnd = m.end;
        }
    }
}

// One entry per brace count 0..3. The two-span and end-span schemes share a table, and the simple
// beam's second coefficient is 0.
FlangeCoeffs DefaultFlangeCoeffs(int staticScheme, int bracingCount) {
    static constexpr FlangeCoeffs simple[4] = {{0.125f, 0}, {-0.125f, 0}, {0.0417f, 0}, {-0.0833f, 0}};
    static constexpr FlangeCoeffs endSpan[4] = {
        {0.0703f, -0.125f}, {-0.125f, -0.0833f}, {-0.125f, -0.0833f}, {0.0417f, -0.0833f}};
    static constexpr FlangeCoeffs middleSpan[4] = {
        {0.0417f, -0.125f}, {-0.0833f, -0.0833f}, {0.0417f, -0.0833f}, {-0.0833f, -0.0833f}};
    int b = bracingCount < 0 ? 0 : (bracingCount > 3 ? 3 : bracingCount);
    switch (staticScheme) {
    case SchemeSimple: return simple[b];
    case SchemeTwoSpan:
    case SchemeThreeSpanEnd: return endSpan[b];
    case SchemeThreeSpanMiddle: return middleSpan[b];
    default: return {};
    }
}

// Only a positive suction load makes an eccentricity; zero or a negative value gives 0.
Real LoadEccentricity(Real dimB, Real suctionLoad) { return suctionLoad > 0 ? dimB / 2 : 0; }

OneBased<Real, 6> LoadEccentricitiesOf(const DesignResults& results) {
    OneBased<Real, 6> e;
    for (int u = 1; u <= 6; ++u) e[u] = results.Scheme[u].LoadEccentricity;
    return e;
}

SchemeSectionValues SchemeSectionValuesOf(const SectionOutline& outline, const SectionProperties& properties) {
    SchemeSectionValues v;
    v.Ix = properties.Ix;
    v.Ixy = properties.Ixy;
    v.xShear = properties.shearCentreX;
    v.yShear = properties.shearCentreY;
    const ShapeTraits* walls = FindShapeTraits(outline.shapeCode);
    // The web wall is read only when the outline has that many walls; otherwise xWeb stays 0.
    if (walls && outline.wallCount >= walls->web.first) v.xWeb = outline.walls[walls->web.first].x1();
    return v;
}

Real ModifiedFlangeWidth(ShapeCode shapeCode, Real dimB, Real dimH, Real thickness, Real e, Real suctionLoad, Real qz,
                         const SchemeSectionValues& section) {
    // For the lipped Z a positive T gives b/2 and any other T gives 2b. The other shapes take the
    // opposite mapping, and T = 0 gives b/2 there.
    if (shapeCode == ShapeCode::LippedZ) {
        const Real H = dimH - thickness;
        const Real T = std::fabs(section.Ixy / section.Ix) * qz * (H / 2 - section.yShear) / H - e * suctionLoad / H;
        return T > 0 ? dimB / 2 : 2 * dimB;
    }
    const Real T = std::fabs(e) * suctionLoad + std::fabs(section.xShear - section.xWeb) * qz;
    return T > 0 ? 2 * dimB : dimB / 2;
}

// Load cases are clamped to 1..3. A stop returns at once, leaving the earlier checks already
// changed and the later ones untouched.
Step ComputeMomentFactors(int staticScheme, int loadCaseCount, DesignResults& results) {
    const int n = loadCaseCount < 1 ? 1 : (loadCaseCount > 3 ? 3 : loadCaseCount);
    for (int u = 1; u <= 2 * n; ++u) {
        SchemeActions& a = results.Scheme[u];
        const int loadCase = (u + 1) / 2;
        const Step factors = staticScheme == SchemeSimple ? FactorsOfTypeC(a, loadCase) : FactorsOfTypeB(a, loadCase);
        if (!factors.ok()) return factors;
        a.SecondMomentFactor = 1;
    }
    return Done{};
}

void FormDesignActions(const DesignInput& input, DesignResults& results) {
    for (int u = 1; u <= CheckCountOf(input); ++u) {
        const SchemeActions& a = results.Scheme[u];
        CheckResult& c = results.Check[u];
        // Converts kN to N and, below, kNm to Nmm.
        c.NEd = input.axialForce[u] * 1000;
        Real moment = a.MomentSpan;
        c.GoverningSupport.clear();
        // Even checks of continuous beams take the larger support moment, with a tie going to the
        // end support " 2". Odd checks and simple beams take the span moment and keep
        // GoverningSupport empty.
        if (input.staticScheme != SchemeSimple && u % 2 == 0) {
            if (std::fabs(a.MomentEnd) >= std::fabs(a.MomentStart)) {
                moment = a.MomentEnd;
                c.GoverningSupport = " 2";
            } else {
                moment = a.MomentStart;
                c.GoverningSupport = " 1";
            }
        }
        c.MxEd = moment * 1000000;
        c.MyEd = 0;
    }
}

void ComputeSupportDefaults(const DesignInput& input, const OneBased<Real, 6>& qz, DesignResults& results) {
    const Real spanM = static_cast<Real>(input.elementLength) / 1000;
    for (int u = 1; u <= CheckCountOf(input); ++u) {
        SupportCoeffs c = SupportCoeffsOf(input.staticScheme, u % 2 == 1);
        SchemeActions& a = results.Scheme[u];
        a.SupportMoment = c.m * qz[u] * spanM * spanM;
        a.SupportReaction = c.r * qz[u] * spanM;
        if (a.SupportReaction <= 0) a.SupportReaction = 0;  // no negative zero either
    }
}

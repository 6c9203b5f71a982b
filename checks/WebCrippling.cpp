/*
 * Checks the purlin web against crippling at each support and runs the support window that
 * collects that support's data. RunSupportChecks clears every SupportChecked and returns at once
 * unless IsSupportCheckWanted. Otherwise, for each check u, it copies the scheme's support moment
 * and reaction into input.supports[u] and runs RunSupportWindow. Each Next goes to
 * ApplySupportWindowNext, which parses and stores the texts, refuses bad data through Refuse, and
 * otherwise fills supports[u] from ComputeWebCripplingFactors and WebCripplingResistanceN.
 */
#include "checks/WebCrippling.h"

#include <algorithm>
#include <cmath>

#include "checks/DesignResults.h"
#include "input/DesignInput.h"
#include "input/ShapeTraits.h"

namespace {

// A refused support is not checked, whatever an earlier Next found.
SupportRefusal Refuse(SupportCheckResult& result, SupportRefusal refusal) {
    result.SupportChecked = false;
    return refusal;
}

// h_w = h - t: for h = 200 and t = 2 this gives 198 mm.
Real WebHeightOf(const DesignInput& input) { return input.dimH - input.thickness; }

}  // namespace

WebCripplingFactors ComputeWebCripplingFactors(Real webHeight, Real fyb, Real innerRadius, Real thickness,
                                               Real endDistance) {
    WebCripplingFactors f;
    // Category 1 when c <= 1.5 h_w, equality included: with h_w = 198 the bound is 297 mm, so c =
    // 60 gives 1 and c = 300 gives 2.
    f.WebCategory = 1.5f * webHeight >= endDistance ? 1 : 2;
    // With fyb = 350, k ≈ 1.535, so k1 = 1.33 - 0.33 k ≈ 0.823 and k4 = 1.22 - 0.22 k ≈ 0.882.
    const Real k = fyb / 228;
    const Real rt = innerRadius / thickness;
    f.KFactor = k;
    f.K1 = 1.33f - 0.33f * k;
    // Clamped to 0.5..1.0: r/t = 1 gives exactly 1.0, r/t = 5 gives 0.40 and is raised to 0.5, and
    // r/t = 0 gives 1.15 and is cut to 1.0.
    f.K2 = std::clamp(1.15f - 0.15f * rt, 0.5f, 1.0f);
    f.K3 = 1.0f;
    f.K4 = 1.22f - 0.22f * k;
    // Capped only from above: r/t = 3 gives 0.88, and a larger r/t keeps lowering it with no
    // floor.
    f.K5 = std::min(1.06f - 0.06f * rt, 1.0f);
    return f;
}

Real WebCripplingResistanceN(const WebCripplingFactors& f, Real webHeight, Real thickness, Real fyb,
                             Real supportWidth) {
    const Real t = thickness;
    const Real st = supportWidth / t;
    const Real base = t * t * fyb;
    // Worked case: h_w = 198, t = 2, fyb = 350, s_s = 100 and r/t = 1 give s/t = 50, t² fyb =
    // 1400, a web term of 9.04 - 1.65 = 7.39 and a bearing term of 1.5, so 0.823 · 1.0 · 7.39 ·
    // 1.5 · 1400 ≈ 12 780 N.
    if (f.WebCategory == 1) return f.K1 * f.K2 * (9.04f - webHeight / (60 * t)) * (1 + 0.01f * st) * base;
    const Real web = 14.7f - webHeight / (49.5f * t);
    // The two bearing terms nearly meet at the switch: s/t = 60 gives 1.42 by the lower branch,
    // while just above 60 the upper branch gives about 1.41.
    const Real bearing = st > 60 ? 0.75f + 0.011f * st : 1 + 0.007f * st;
    return f.K4 * f.K5 * web * bearing * base;
}

SupportWindowState OpenSupportWindow(const DesignInput& input, int u, const NumberLocale& locale) {
    const SupportInput& support = input.supports[u];
    const char dp = locale.decimalSeparator;
    SupportWindowState s;
    s.checkNumber = u;
    // Two checks per load case: u = 1, 2 give case 1, u = 3, 4 case 2, and u = 5, 6 case 3.
    s.loadCase = (u + 1) / 2;
    s.caption = "Podparcie - Schemat  " + std::to_string(s.loadCase);
    s.symbol = (u % 2 == 1 ? "A" : "B") + FormatDot(static_cast<Real>(s.loadCase), " #");
    s.webHeight = FormatPattern(WebHeightOf(input), "###0.0", dp) + " mm";
    s.width = FormatPattern(support.SupportWidth, "###0.0", dp);
    s.endDistance = FormatPattern(support.EndDistance, "####0.0", dp);
    s.moment = FormatPattern(support.SupportMoment, "####0.00", dp);
    s.reaction = FormatPattern(support.SupportReaction, "####0.00", dp);
    return s;
}

Message SupportRefusalMessage(SupportRefusal refusal) {
    const char* text = kNoBearingText;
    if (refusal == SupportRefusal::TooNarrow) text = kMinimumSupportWidthText;
    if (refusal == SupportRefusal::TooNearTheEnd) text = kMinimumEndDistanceText;
    return {text, MessageIcon::Error, kSupportMessageCaption};
}

SupportBearingValues ReadSupportBearing(const SupportWindowState& state, UserInterface& ui,
                                        const NumberLocale& locale) {
    SupportBearingValues values;
    values.width = ParseReal(state.width, ui, locale);
    values.moment = ParseReal(state.moment, ui, locale);
    values.reaction = ParseReal(state.reaction, ui, locale);
    return values;
}

Real ReadSupportEndDistance(const SupportWindowState& state, UserInterface& ui, const NumberLocale& locale) {
    return ParseReal(state.endDistance, ui, locale);
}

std::optional<SupportRefusal> ApplySupportWindowNext(const SupportWindowState& state, DesignInput& input,
                                                     SupportCheckResults& supports, UserInterface& ui,
                                                     const NumberLocale& locale) {
    const int u = state.checkNumber;
    SupportInput& support = input.supports[u];
    const SupportBearingValues bearing = ReadSupportBearing(state, ui, locale);
    // The typed values are stored before any test, so a refused Next still leaves the width,
    // moment and reaction in input.supports[u] as typed.
    support.SupportWidth = bearing.width;
    support.SupportMoment = bearing.moment;
    support.SupportReaction = bearing.reaction;
    // A zero reaction passes; only a negative one is refused, and that happens before the width is
    // looked at.
    if (support.SupportReaction < 0) return Refuse(supports[u], SupportRefusal::NoBearing);
    if (support.SupportWidth < kMinimumSupportWidth) return Refuse(supports[u], SupportRefusal::TooNarrow);
    support.SupportSymbol = state.symbol;
    // The clear distance is a length whichever side the user measured it from.
    support.EndDistance = std::fabs(ReadSupportEndDistance(state, ui, locale));
    // Strict comparison: c = 40 passes and 39.9 is refused; a typed -50 has become 50 and passes.
    if (support.EndDistance < kMinimumEndDistance) return Refuse(supports[u], SupportRefusal::TooNearTheEnd);

    const Real hw = WebHeightOf(input);
    const WebCripplingFactors f =
        ComputeWebCripplingFactors(hw, input.fyb, input.innerRadius, input.thickness, support.EndDistance);
    SupportCheckResult& result = supports[u];
    result.WebCategory = f.WebCategory;
    result.KFactor = f.KFactor;
    result.K1 = f.K1;
    result.K2 = f.K2;
    result.K3 = f.K3;
    result.K4 = f.K4;
    result.K5 = f.K5;
    result.WebCripplingResistance =
        WebCripplingResistanceN(f, hw, input.thickness, input.fyb, support.SupportWidth) / 1000;
    result.SupportChecked = true;
    return std::nullopt;
}

Step RunSupportWindow(DesignInput& input, int u, SupportCheckResults& supports, UserInterface& ui,
                      const NumberLocale& locale) {
    SupportWindowState state = OpenSupportWindow(input, u, locale);
    for (;;) {
        switch (ui.runSupportWindow(state)) {
        case SupportWindowAnswer::Skip: supports[u].SupportChecked = false; return Done{};
        case SupportWindowAnswer::Exit:
            supports[u].SupportChecked = false;
            // The Next branch has already shown the refusal, so the stop is marked as shown and is
            // not told again.
            if (state.refusal) return Stop::Shown(SupportRefusalMessage(*state.refusal));
            return Cancellation{};
        case SupportWindowAnswer::Next:
            state.refusal = ApplySupportWindowNext(state, input, supports, ui, locale);
            if (!state.refusal) return Done{};
            // Refused: the window stays open with what was typed.
            ui.showMessage(SupportRefusalMessage(*state.refusal));
            // Leaves only the switch: the loop shows the window again with its state kept, typed
            // texts included.
            break;
        }
    }
}

bool IsSupportCheckWanted(const DesignInput& input) {
    return input.checkSupport && input.supportType == 0 && MayBearOnFlange(input.shapeCode, false);
}

Step RunSupportChecks(DesignInput& input, const DesignResults& results, SupportCheckResults& supports,
                      UserInterface& ui, const NumberLocale& locale) {
    // Cleared first, so a run that does not want the check, or ends at an Exit, reports no support
    // from an earlier run.
    for (SupportCheckResult& s : supports.items) s.SupportChecked = false;
    if (!IsSupportCheckWanted(input)) return Done{};
    // Clamped to 0..MaxCheckCount: a negative count opens no window, and a larger one cannot index
    // past the arrays.
    const int checks = std::clamp(results.CheckCount, 0, MaxCheckCount);
    for (int u = 1; u <= checks; ++u) {
        // Only the moment and reaction are reset from the scheme; the width and end distance
        // already in input.supports[u] are offered as they were.
        input.supports[u].SupportMoment = results.Scheme[u].SupportMoment;
        input.supports[u].SupportReaction = results.Scheme[u].SupportReaction;
        // The first window that does not end in Done ends the run; later supports stay unchecked
        // from the clearing above.
        if (Step window = RunSupportWindow(input, u, supports, ui, locale); !window.ok()) return window;
    }
    return Done{};
}

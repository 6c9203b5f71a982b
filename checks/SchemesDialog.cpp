/*
 * Drives the dialog for the scheme moments and the free flange's lateral coefficients.
 * PrepareMomentsDialog fills a state of texts from the results, ui.editMoments lets the user
 * change them, and ReadMomentsDialog parses them back. ApplyConfirmedSchemeValues then writes the
 * moments to both checks of each load case, marks the cases whose moments changed, and recomputes
 * the eccentricities and b_mod. It also stores the coefficients and marks them when they differ
 * from the defaults. ConfirmMomentsAndFormActions chains the dialog with the moment factors,
 * design actions and support defaults, returning the first step that is not ok.
 */
#include "checks/SchemesDialog.h"

#include <cmath>

#include "input/DesignInput.h"
#include "input/ReportTexts.h"
#include "input/UserInterface.h"

namespace {

constexpr const char* kCaption = "Momenty zginające i współczynniki sztywności bocznej pasa";
constexpr const char* kMomentTooltip = "Obc. ciągłe lub obc. ciągłe równoważne obciążeniu siłami skupionymi";
constexpr const char* kMomentPattern = "###0.000";
constexpr const char* kLoadPattern = "##0.000";
constexpr const char* kCoeffPattern = "0.0000";
// The tolerances match the shown decimals (three for moments, four for coefficients), so a value
// that only round-trips through its text is not marked as edited.
constexpr Real kMomentEditTolerance = 0.001f;  // kNm
constexpr Real kCoeffEditTolerance = 0.0001f;

int LoadCaseCountOf(const DesignInput& input) {
    return input.loadCaseCount < 1 ? 1 : (input.loadCaseCount > 3 ? 3 : input.loadCaseCount);
}

// Picture 3 for the middle span, 2 for the two-span and end-span schemes, and 1 for the simple
// beam and any other scheme.
int PictureOf(int staticScheme) {
    if (staticScheme == SchemeThreeSpanMiddle) return 3;
    if (staticScheme == SchemeTwoSpan || staticScheme == SchemeThreeSpanEnd) return 2;
    return 1;
}

// Takes a typed moment; true when it differs from the one shown.
bool TakeMoment(const std::optional<Real>& typed, Real& moment) {
    // An empty entry leaves the moment as it is. A typed one is stored even when it is within the
    // tolerance; shown 9.000 and typed 9.0005 is stored but not counted as edited.
    if (!typed) return false;
    const Real shown = moment;
    moment = *typed;
    return std::fabs(moment - shown) > kMomentEditTolerance;
}

}  // namespace

MomentsDialogState PrepareMomentsDialog(const DesignInput& input, const OneBased<Real, 6>& qz,
                                        const DesignResults& results, const ReportTextLookup& reportText,
                                        const NumberLocale& locale) {
    const char sep = locale.decimalSeparator;
    const bool simple = input.staticScheme == SchemeSimple;
    MomentsDialogState state;
    state.caption = kCaption;
    state.momentTooltip = kMomentTooltip;
    // Always three rows; rows beyond the load-case count stay hidden with empty texts.
    for (int k = 1; k <= 3; ++k) {
        MomentsDialogRow& row = state.rows[static_cast<std::size_t>(k - 1)];
        row.label = std::to_string(k) + ". schemat obc.";
        row.visible = k <= LoadCaseCountOf(input);
        if (!row.visible) continue;
        // The row shows the odd check's moments, since the even check holds copies of them.
        const SchemeActions& a = results.Scheme[2 * k - 1];
        row.loadText = FormatPattern(qz[2 * k - 1], kLoadPattern, sep);
        row.startText = FormatPattern(a.MomentStart, kMomentPattern, sep);
        row.spanText = FormatPattern(a.MomentSpan, kMomentPattern, sep);
        row.endText = FormatPattern(a.MomentEnd, kMomentPattern, sep);
    }
    state.supportMomentBoxesVisible = !simple;
    // The support heading is drawn pale for the simple beam, whose support boxes are hidden.
    state.supportHeadingColour = simple ? DialogColour{255, 192, 192} : DialogColour{255, 0, 0};
    if (reportText) {
        // Indexes the scheme texts from SimplySupportedBeam on: scheme 100 takes that text, 400
        // the third after it. Without a lookup both labels stay empty.
        state.schemeLabel = reportText(ReportText::SimplySupportedBeam - 1 + input.staticScheme / 100);
        state.bracingLabel = input.bracingCount > 0
                                 ? reportText(ReportText::LateralBracesInSpan) + std::to_string(input.bracingCount)
                                 : reportText(ReportText::NoLateralBraces);
    }
    state.pictureNumber = PictureOf(input.staticScheme);
    // The coefficient boxes always start from the defaults, not from the values already in the
    // results.
    const FlangeCoeffs defaults = DefaultFlangeCoeffs(input.staticScheme, input.bracingCount);
    state.coeff1Text = FormatPattern(defaults.first, kCoeffPattern, sep);
    state.coeff2Text = FormatPattern(defaults.second, kCoeffPattern, sep);
    state.coeff2Visible = !simple;
    return state;
}

ConfirmedSchemeValues ReadMomentsDialog(const MomentsDialogState& state, UserInterface& ui,
                                        const NumberLocale& locale) {
    const auto number = [&](const std::string& text) { return ParseReal(text, ui, locale); };
    ConfirmedSchemeValues values;
    for (std::size_t i = 0; i < state.rows.size(); ++i) {
        const MomentsDialogRow& row = state.rows[i];
        if (!row.visible) continue;
        TypedMoments& typed = values.cases[i];
        // Hidden support boxes are not parsed, so start and end stay empty and keep the computed
        // moments.
        if (state.supportMomentBoxesVisible) typed.start = number(row.startText);
        typed.span = number(row.spanText);
        if (state.supportMomentBoxesVisible) typed.end = number(row.endText);
    }
    values.flangeCoeff1 = number(state.coeff1Text);
    values.flangeCoeff2 = number(state.coeff2Text);
    return values;
}

void ApplyConfirmedSchemeValues(const ConfirmedSchemeValues& values, const DesignInput& input,
                                const OneBased<Real, 6>& qz, const SchemeSectionValues& section,
                                DesignResults& results) {
    const int n = LoadCaseCountOf(input);
    for (int k = 1; k <= n; ++k) {
        const TypedMoments& row = values.cases[static_cast<std::size_t>(k - 1)];
        // A copy of the odd check's actions, applied to both checks of the case; the edit flag is
        // kept per load case.
        SchemeActions typed = results.Scheme[2 * k - 1];
        bool edited = false;
        // |= rather than || so that all three moments are taken even after the first one counts as
        // edited.
        edited |= TakeMoment(row.start, typed.MomentStart);
        edited |= TakeMoment(row.span, typed.MomentSpan);
        edited |= TakeMoment(row.end, typed.MomentEnd);
        for (int u : {2 * k - 1, 2 * k}) {
            results.Scheme[u].MomentStart = typed.MomentStart;
            results.Scheme[u].MomentSpan = typed.MomentSpan;
            results.Scheme[u].MomentEnd = typed.MomentEnd;
        }
        results.MomentsEdited[k] = edited;
    }
    for (int k = n + 1; k <= 3; ++k) results.MomentsEdited[k] = false;  // no stale marks
    // The eccentricity and b_mod are recomputed for each check from that check's own suction load
    // and q_z.
    for (int u = 1; u <= 2 * n; ++u) {
        const Real e = LoadEccentricity(input.dimB, input.suctionLoad[u]);
        results.Scheme[u].LoadEccentricity = e;
        results.Check[u].Bmod = ModifiedFlangeWidth(input.shapeCode, input.dimB, input.dimH, input.thickness, e,
                                                    input.suctionLoad[u], qz[u], section);
    }
    const FlangeCoeffs defaults = DefaultFlangeCoeffs(input.staticScheme, input.bracingCount);
    results.FlangeCoeff1 = values.flangeCoeff1;
    results.FlangeCoeff2 = values.flangeCoeff2;
    // Marked as edited when either coefficient moves more than 0.0001 from the default for this
    // scheme and brace count.
    results.FlangeCoeffsEdited = std::fabs(results.FlangeCoeff1 - defaults.first) > kCoeffEditTolerance ||
                                 std::fabs(results.FlangeCoeff2 - defaults.second) > kCoeffEditTolerance;
}

void AcceptMomentsDialog(const MomentsDialogState& state, const DesignInput& input, const OneBased<Real, 6>& qz,
                         const SchemeSectionValues& section, DesignResults& results, UserInterface& ui,
                         const NumberLocale& locale) {
    ApplyConfirmedSchemeValues(ReadMomentsDialog(state, ui, locale), input, qz, section, results);
}

Step RunMomentsDialog(const DesignInput& input, const OneBased<Real, 6>& qz, const SchemeSectionValues& section,
                      const ReportTextLookup& reportText, DesignResults& results, UserInterface& ui,
                      const NumberLocale& locale) {
    MomentsDialogState state = PrepareMomentsDialog(input, qz, results, reportText, locale);
    // On cancel the results are left exactly as they were.
    if (!ui.editMoments(state)) return Cancellation{};
    AcceptMomentsDialog(state, input, qz, section, results, ui, locale);
    return Done{};
}

Step ConfirmMomentsAndFormActions(const DesignInput& input, const OneBased<Real, 6>& qz,
                                  const SchemeSectionValues& section, const ReportTextLookup& reportText,
                                  DesignResults& results, UserInterface& ui, const NumberLocale& locale) {
    // The order matters: the factors need the confirmed moments, and the actions take the
    // governing support from them. A stop in the factors leaves the design actions and support
    // defaults unformed.
    if (Step confirmed = RunMomentsDialog(input, qz, section, reportText, results, ui, locale); !confirmed.ok())
        return confirmed;
    if (Step factors = ComputeMomentFactors(input.staticScheme, input.loadCaseCount, results); !factors.ok())
        return factors;
    FormDesignActions(input, results);
    ComputeSupportDefaults(input, qz, results);
    return Done{};
}

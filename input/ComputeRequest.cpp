/*
 * Reads the Compute command's input in order: TakeComputeFields, the switch of a section that
 * cannot bear on its flange to a support through the web, RefreshInput and then ReadLoads. The
 * first stop is passed on unchanged, and fields read before it stay updated. ReadLoads writes each
 * load case k to positions 2k-1 and 2k of the load arrays and returns NormalRoofLoads of the
 * filled design.
 */
#include "input/ComputeRequest.h"

#include <string>

#include "input/AcceptChecks.h"
#include "input/LoadCases.h"
#include "input/ShapeTraits.h"

Outcome<NormalLoads> ReadLoads(const MainWindowTexts& t, DesignInput& input, const NumberLocale& locale,
                               UserInterface& ui) {
    // A count outside 1..3 can only come from a file the refresh could not
    // correct; computing no load case at all would report nothing.
    if (input.loadCaseCount < 1 || input.loadCaseCount > 3)
        return Stop{{kLoadCaseCountBelowOneText, MessageIcon::Error, kCheckCaption}};
    // Checked before any box is parsed, so an empty case stops with no number notices.
    if (const auto empty = EmptyLoadCase(t, input.loadCaseCount, locale)) return Stop{*empty};
    const auto real = [&](const std::string& text) { return ParseReal(text, ui, locale); };
    for (int k = 1; k <= input.loadCaseCount; ++k) {
        // For k = 2: i = 3, so positions 3 and 4; box = 1 reads q_gr from Text6[1], q_ss from
        // Text6[4] and N from Text5[1].
        const int i = 2 * k - 1;
        const auto box = static_cast<std::size_t>(k - 1);
        const Real gravity = real(t.Text6[box]);
        // Stored before the sign test, so a negative q_gr stays in the design after the stop.
        input.gravityLoad[i] = input.gravityLoad[i + 1] = gravity;
        if (gravity < 0)
            return Stop{{kNegativeGravityText, MessageIcon::Error, kNegativeGravityCaptionPrefix + std::to_string(k)}};
        const Real suction = real(t.Text6[box + 3]);
        input.suctionLoad[i] = input.suctionLoad[i + 1] = suction;
        const Real axial = real(t.Text5[box]);
        input.axialForce[i] = input.axialForce[i + 1] = axial;
    }
    // The sheeting limits are tested only after every load case has been read.
    if (input.sheetThickness < kMinimumSheetThickness)
        return Stop{{kSheetTooThinText, MessageIcon::Error, kRoofCaption}};
    if (input.roofSlope > kMaximumRoofSlope || input.roofSlope < 0)
        return Stop{{kRoofSlopeText, MessageIcon::Error, kRoofCaption}};
    return NormalRoofLoads(input);
}

Step TakeComputeFields(const MainWindowTexts& t, DesignInput& input, const NumberLocale& locale) {
    input.header1 = t.txtNaz_proj[0];
    input.header2 = t.txtNaz_proj[1];
    // Option 1 gives mode 2; any other value of optBezp gives mode 1.
    input.stressLimitMode = t.optBezp == 1 ? 2 : 1;
    IntegerConversion page = ConvertInteger16(t.txtNr_strony, kFirstPageNumberLabel, locale);
    // On a refusal firstPageNumber keeps its previous value; the headers are already written.
    if (!page.ok) return Stop{page.message};
    input.firstPageNumber = page.value;
    return Done{};
}

Outcome<NormalLoads> ReadComputeRequest(MainWindowTexts& texts, DesignInput& input, const NumberLocale& locale,
                                        UserInterface& ui) {
    if (Step fields = TakeComputeFields(texts, input, locale); !fields.ok()) return fields.passOn<NormalLoads>();
    // Runs before the refresh, so the reading that follows sees the support through the web (1).
    if (!MayBearOnFlange(input.shapeCode, true) && input.supportType == 0) input.supportType = 1;
    // RefreshInput has already shown its refusals, so its stop is passed on as it is.
    if (Step refreshed = RefreshInput(texts, input, locale, ui); !refreshed.ok())
        return refreshed.passOn<NormalLoads>();
    return ReadLoads(texts, input, locale, ui);
}

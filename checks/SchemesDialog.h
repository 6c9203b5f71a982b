#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "checks/DesignResults.h"
#include "checks/Schemes.h"
#include "input/NumberText.h"
#include "input/Outcome.h"
#include "platform/OneBased.h"
#include "platform/Real.h"

class UserInterface;
struct DesignInput;

// One load-case row of the moments dialog.
struct MomentsDialogRow {
    bool visible = false;   // rows of unused load cases are hidden
    std::string label;      // "1. schemat obc." .. "3. schemat obc."
    std::string loadText;   // q_z of the case, "##0.000" [kN/m]
    std::string startText;  // box Text17: moment over the first support, "###0.000" [kNm]
    std::string spanText;   // box Text2: span moment [kNm]
    std::string endText;    // box Text3: moment over the second support [kNm]

    friend bool operator==(const MomentsDialogRow&, const MomentsDialogRow&) = default;
};

struct DialogColour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const DialogColour&, const DialogColour&) = default;
};

// Everything the moments dialog shows. The core fills it, the dialog (or the
// batch runner, or a test) may change the texts of the boxes, and the core
// reads the texts back exactly as typed. Only the texts are read back; the
// other members describe the dialog's look.
struct MomentsDialogState {
    std::string caption;                   // "Momenty zginające i współczynniki sztywności bocznej pasa"
    std::string momentTooltip;             // tooltip of the moment headings
    std::array<MomentsDialogRow, 3> rows;  // load cases 1..3 at index 0..2

    // Scheme 100 hides the boxes of the support moments (Text17, Text3) and
    // draws their headings light pink; other schemes show them, headings red.
    bool supportMomentBoxesVisible = true;
    DialogColour supportHeadingColour;

    std::string schemeLabel;   // name of the static scheme (language text)
    std::string bracingLabel;  // bracing text (language text)
    int pictureNumber = 1;     // 1 simple beam, 2 two-span / end span, 3 middle span

    // Lateral moment coefficients of the free flange, "0.0000".
    std::string coeff1Text;     // box Text1(0): FlangeCoeff1 (span)
    std::string coeff2Text;     // box Text1(1): FlangeCoeff2 (support)
    bool coeff2Visible = true;  // hidden for scheme 100

    friend bool operator==(const MomentsDialogState&, const MomentsDialogState&) = default;
};

// Looks up a line of the report's language text table by its number (the
// scheme names are lines 69..72, the bracing texts lines 73 and 14).
using ReportTextLookup = std::function<std::string(int line)>;

// Fills the dialog state from the scheme moments already in `results`
// (ComputeSchemeMoments) and the defaults of the flange coefficients.
// Numbers are shown with the window's decimal separator, as the dialog does.
MomentsDialogState PrepareMomentsDialog(const DesignInput& input, const OneBased<Real, 6>& qz,
                                        const DesignResults& results, const ReportTextLookup& reportText,
                                        const NumberLocale& locale = {});

// The moments of one load case as typed [kNm]; a hidden box is not read.
struct TypedMoments {
    std::optional<Real> start;  // Text17
    std::optional<Real> span;   // Text2
    std::optional<Real> end;    // Text3
};

// The numbers the user confirmed in the moments dialog.
struct ConfirmedSchemeValues {
    std::array<TypedMoments, 3> cases;  // load cases 1..3 at index 0..2; rows not shown stay empty
    Real flangeCoeff1 = 0;              // FlangeCoeff1 (span)
    Real flangeCoeff2 = 0;              // FlangeCoeff2 (support)
};

// Reads the dialog's texts as the user left them: of every visible row the
// visible moment boxes (start, span, end), then the two coefficients, each
// through the number parser (a box that is not a number gives its notice and
// 0).
ConfirmedSchemeValues ReadMomentsDialog(const MomentsDialogState& state, UserInterface& ui,
                                        const NumberLocale& locale = {});

// The confirmed values into the results: the moments typed for load case k
// into checks 2k-1 and 2k, MomentsEdited(k) when a moment differs from the
// value shown by more than 0.001 kNm, the load eccentricity and b_mod of
// every check, FlangeCoeff1/2 and FlangeCoeffsEdited.
void ApplyConfirmedSchemeValues(const ConfirmedSchemeValues& values, const DesignInput& input,
                                const OneBased<Real, 6>& qz, const SchemeSectionValues& section,
                                DesignResults& results);

// The dialog's OK step: ReadMomentsDialog, then ApplyConfirmedSchemeValues.
void AcceptMomentsDialog(const MomentsDialogState& state, const DesignInput& input, const OneBased<Real, 6>& qz,
                         const SchemeSectionValues& section, DesignResults& results, UserInterface& ui,
                         const NumberLocale& locale = {});

// The whole dialog step of the Compute command: prepare, show modally, accept.
// A cancellation (and nothing changed) when the dialog was cancelled. A user
// who confirms the dialog unchanged gets the moments as shown, i.e. rounded to
// 0.001 kNm, exactly like the batch runner that confirms without a window.
Step RunMomentsDialog(const DesignInput& input, const OneBased<Real, 6>& qz, const SchemeSectionValues& section,
                      const ReportTextLookup& reportText, DesignResults& results, UserInterface& ui,
                      const NumberLocale& locale = {});

// Preparation steps of the Compute command that follow the scheme moments:
// the moments dialog, the moment diagram checks, the design actions and the
// support defaults. A cancellation when the dialog was cancelled, a stop when
// a moment diagram does not fit its type.
Step ConfirmMomentsAndFormActions(const DesignInput& input, const OneBased<Real, 6>& qz,
                                  const SchemeSectionValues& section, const ReportTextLookup& reportText,
                                  DesignResults& results, UserInterface& ui, const NumberLocale& locale = {});

#pragma once

#include <optional>
#include <string>

#include "input/NumberText.h"
#include "input/Outcome.h"
#include "input/UserInterface.h"
#include "platform/OneBased.h"
#include "platform/Real.h"

struct DesignInput;
struct DesignResults;

// Resistance of the web to the support reaction of a purlin that bears on its
// support through its flange: web crippling of a web with stiffened flanges
// (EN 1993-1-3 6.1.7.2), with the partial factor taken as 1. The user
// confirms the data of every support in the support window; its Next command
// checks them and computes the resistance.
//
// Units: the support data as the user types them (s_s and c in mm, M in kNm,
// F in kN); the section in mm and N/mm²; the resistance in kN.

// What the check computed for one support. Index u = 1..6 is the check
// number: odd u the first support "A" of the load case's span, even u the
// second support "B". The data typed by the user (SupportWidth,
// SupportMoment, SupportReaction, EndDistance, SupportSymbol) live in
// DesignInput::supports, which the settings file keeps.
struct SupportCheckResult {
    int WebCategory = 0;  // 1 when c <= 1.5 h_w (near the member end), else 2
    Real KFactor = 0;     // k = fyb / 228
    Real K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0;
    Real WebCripplingResistance = 0;  // R_w,Rd [kN]
    bool SupportChecked = false;      // the resistance was computed in this run

    friend bool operator==(const SupportCheckResult&, const SupportCheckResult&) = default;
};
using SupportCheckResults = OneBased<SupportCheckResult, 6>;

// ---- The rule ---------------------------------------------------------------

struct WebCripplingFactors {
    int WebCategory = 0;
    Real KFactor = 0, K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0;
};

// Category and k factors for the web height h_w = h - t [mm], the yield
// strength fyb [N/mm²], the inner radius r and thickness t > 0 [mm] and the
// end distance c [mm]. k1 = 1.33 - 0.33 k; k2 = 1.15 - 0.15 r/t within
// 0.5..1.0; k3 = 1; k4 = 1.22 - 0.22 k; k5 = 1.06 - 0.06 r/t, at most 1.0.
WebCripplingFactors ComputeWebCripplingFactors(Real webHeight, Real fyb, Real innerRadius, Real thickness,
                                               Real endDistance);

// R_w,Rd [N] for the bearing length s_s [mm] (k3 is 1 and not multiplied in):
//   category 1:            k1 k2 (9.04 - h_w/(60 t)) (1 + 0.01 s/t) t² fyb
//   category 2, s/t > 60:  k4 k5 (14.7 - h_w/(49.5 t)) (0.75 + 0.011 s/t) t² fyb
//   category 2, s/t <= 60: k4 k5 (14.7 - h_w/(49.5 t)) (1 + 0.007 s/t) t² fyb
Real WebCripplingResistanceN(const WebCripplingFactors& factors, Real webHeight, Real thickness, Real fyb,
                             Real supportWidth);

// ---- The support window -----------------------------------------------------

inline constexpr const char* kSupportMessageCaption = "Ordu: Uwaga!";
inline constexpr const char* kNoBearingText = "Na tej podporze nie ma docisku!";
inline constexpr const char* kMinimumSupportWidthText = "Minimalna szerokość\r\npodparcia to 10 mm";
inline constexpr const char* kMinimumEndDistanceText =
    "Minimalna odległość końca elementu\r\nod krawędzi podpory to 40 mm";
inline constexpr Real kMinimumSupportWidth = 10;  // mm
inline constexpr Real kMinimumEndDistance = 40;   // mm

// Why the Next command refused the data of a support.
enum class SupportRefusal {
    NoBearing,      // a negative reaction: kNoBearingText
    TooNarrow,      // s_s below 10 mm: kMinimumSupportWidthText
    TooNearTheEnd,  // c below 40 mm: kMinimumEndDistanceText
};

// The message of a refusal: error icon, caption kSupportMessageCaption.
Message SupportRefusalMessage(SupportRefusal refusal);

// The texts of the window's boxes for one support; the window shows them, the
// user edits them, the core reads them after Next.
struct SupportWindowState {
    int checkNumber = 0;      // u = 1..6
    int loadCase = 0;         // k = (u + 1) / 2
    std::string caption;      // "Podparcie - Schemat  1"
    std::string symbol;       // Text6, "Symbol podpory:" ("A 1", "B 1", ...)
    std::string webHeight;    // Label3, h_w: "198.0 mm" (read only)
    std::string width;        // Text1, s_s [mm]
    std::string endDistance;  // Text5, c [mm]
    std::string moment;       // Text2, M_y,Ed [kNm]
    std::string reaction;     // Text3, F_Ed [kN]
    // Set when the last Next was refused (the user has been told why); the
    // window is then shown again with the texts as typed.
    std::optional<SupportRefusal> refusal;
};

// The numbers of the window's boxes. The end distance is read only once the
// bearing values passed, so a refused bearing gives no notice about it.
struct SupportBearingValues {
    Real width = 0;     // s_s [mm]
    Real moment = 0;    // M_y,Ed [kNm]
    Real reaction = 0;  // F_Ed [kN]
};
SupportBearingValues ReadSupportBearing(const SupportWindowState& state, UserInterface& ui,
                                        const NumberLocale& locale = {});
Real ReadSupportEndDistance(const SupportWindowState& state, UserInterface& ui, const NumberLocale& locale = {});

// The window as it opens for check u: the caption, the symbol "A" or "B" with
// the load case, h_w, and the support's width, end distance, moment and
// reaction from the input (formats "###0.0", "####0.0", "####0.00",
// "####0.00" with the locale's decimal separator).
SupportWindowState OpenSupportWindow(const DesignInput& input, int u, const NumberLocale& locale = {});

// The Next command on the window's texts. Stores the width, moment and
// reaction into input.supports[u]; refuses a negative reaction (NoBearing)
// or a width below 10 mm (TooNarrow); then stores the symbol and |c| and
// refuses c below 40 mm (TooNearTheEnd). A refusal clears SupportChecked(u)
// and is returned: the window stays open with the texts as typed. Otherwise
// computes the factors and the resistance of support u and returns nothing.
std::optional<SupportRefusal> ApplySupportWindowNext(const SupportWindowState& state, DesignInput& input,
                                                     SupportCheckResults& supports, UserInterface& ui,
                                                     const NumberLocale& locale = {});

// One support: opens the window and answers its commands until it closes.
// Next with refused data tells the refusal and asks again with the same
// texts (state.refusal set); Skip leaves the support unchecked and goes on
// (done); Exit leaves it unchecked and ends the run: a cancellation, or,
// when the data had just been refused, a stop with that refusal (already
// told). The window is asked again as long as the answer is Next with
// refused data, so a user interface without a user must answer Skip or Exit
// once the data are refused.
Step RunSupportWindow(DesignInput& input, int u, SupportCheckResults& supports, UserInterface& ui,
                      const NumberLocale& locale = {});

// Whether the run checks the supports: checkSupport on, support through the
// flange, and a lipped channel, a channel with return lips or a lipped Z (the
// rule does not fit the sigma section's web).
bool IsSupportCheckWanted(const DesignInput& input);

// The support check of a run, after all checks: clears every SupportChecked;
// when the check is wanted, for each load case k the supports 2k - 1 and 2k,
// each with the default moment and reaction of the scheme (results.Scheme)
// put into input.supports first. Ends as the first support window that ends
// the run (Exit: the run then ends without the results window).
Step RunSupportChecks(DesignInput& input, const DesignResults& results, SupportCheckResults& supports,
                      UserInterface& ui, const NumberLocale& locale = {});

#pragma once

#include "input/DesignInput.h"
#include "input/MainWindowTexts.h"
#include "input/Outcome.h"
#include "input/UserInterface.h"

// Moving the main window's texts into the design: the refresh, the Accept
// command and the two boxes with rules of their own. Every step writes the
// design field by field; a stop leaves the fields read before it updated and
// the later ones unchanged. Numbers go through ParseReal (its notices never
// stop a step); integer boxes through ConvertInteger16, whose refusal is
// shown and leaves the field at its previous value.

inline constexpr const char* kCheckCaption = "UWAGA:";
inline constexpr const char* kBracingCaption = "Stężenia";

inline constexpr const char* kCondition52aText = "Przekroczony warunek 5.2.a";
inline constexpr const char* kCondition52bText = "Przekroczony warunek 5.2.b";
inline constexpr const char* kConditionRtText = "Przekroczony warunek  r/t (6.14b)";
inline constexpr const char* kBracingExceedsLengthText = "Rozstaw stężeń przekracza długość elementu";
inline constexpr const char* kUnevenBracingQuestion = "Potwierdź nierównomierny rozstaw stężeń";
inline constexpr const char* kBracingTooSmallText = "Za mały rozstaw stężeń";
inline constexpr const char* kBracingFittedText = "Program dopasował rozstaw stężeń do długości elementu";
inline constexpr const char* kBracingBoxTooLargeSuffix = "mm to za duży rozstaw stężeń dla podanej długości elementu!";
inline constexpr const char* kLoadCaseCountBelowOneText =
    "Liczba przypadków (schematów) obciążenia nie może być mniejsza od 1";
// Values the later steps divide by or take roots of.
inline constexpr const char* kThicknessPositiveText = "Grubość ścianki t musi być większa od zera";
inline constexpr const char* kOuterDimensionsPositiveText =
    "Wysokość i szerokości półek przekroju muszą być większe od zera";
inline constexpr const char* kRadiusNegativeText = "Promień gięcia nie może być ujemny";
inline constexpr const char* kElementLengthPositiveText = "Długość elementu musi być większa od zera";

// Labels naming the integer boxes in ConvertInteger16's messages.
inline constexpr const char* kLoadCaseCountLabel = "Liczba przypadków (schematów) obciążenia";
inline constexpr const char* kElementLengthLabel = "Długość elementu";
inline constexpr const char* kBracingSpacingLabel = "Rozstaw stężeń";
inline constexpr const char* kFastenerSpacingLabel = "Rozstaw łączników wzdłuż fałdy";

// The refresh (shape change, tab focus, start of every computation): reads
// the load case count (above 3 it becomes 3 and Text1 shows 3), the element
// length (also into lengthSpare) and μy, the bracing spacing (fitted to the
// length when braces are chosen, with a notice, and shown in Text12), the
// intermediate-results and support-check boxes and the sheeting boxes with
// roofAngle. Each refused integer box is told as it is read (its field keeps
// its value) and the refresh reads on; the outcome is then a stop (already
// told: the last refusal), and the computation must not start on it. The
// caller disables Compute.
Step RefreshInput(MainWindowTexts& texts, DesignInput& input, const NumberLocale& locale, UserInterface& ui);

// The Accept command up to opening the section window: section fields and
// proportion checks (5.2.a, 5.2.b, r/t when the support check box is checked),
// the radii, the dimensions that would give no section (DegenerateDimension),
// a load case of Text1's count whose boxes hold no load (EmptyLoadCase), all
// before any dialog; then the steel (the user steel dialog for grade 36),
// element length and bracing spacing with the bracing checks, the sheeting
// fields and roofAngle, and the roof slope limit 0..100 % (kRoofSlopeText).
// Done: open the section window. A stop says why not (when
// several proportions fail, the ones before the last are told as the step
// goes and the last is the stop); a cancellation when the user declined the
// uneven bracing or left the user steel dialog. Compute stays disabled
// whatever the outcome: only a confirmed section window enables it.
Step AcceptInput(const MainWindowTexts& texts, DesignInput& input, const InputEnvironment& env, UserInterface& ui);

// Text12 losing the focus: a spacing not below the element length is replaced
// by the length (box and field) with the notice "<s>mm to za duży ...".
void TakeBracingSpacingBox(MainWindowTexts& texts, DesignInput& input, const NumberLocale& locale, UserInterface& ui);

// Text1 losing the focus: the load case count; above 3 it becomes 3 (box and
// field) at once; below 1 it is refused with kLoadCaseCountBelowOneText and
// the field keeps its value.
void TakeLoadCaseCountBox(MainWindowTexts& texts, DesignInput& input, const NumberLocale& locale, UserInterface& ui);

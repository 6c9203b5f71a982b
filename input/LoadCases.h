#pragma once

#include <optional>

#include "input/DesignInput.h"
#include "input/MainWindowTexts.h"
#include "input/NumberText.h"
#include "input/UserInterface.h"

// How many load cases a design uses, and the refusal of a case that holds
// no load at all (its scheme moments would all be zero, and no rule can
// judge a purlin that nothing loads).

inline constexpr const char* kEmptyLoadCasePrefix = "Przypadek obciążenia ";
inline constexpr const char* kEmptyLoadCaseSuffix = " nie ma żadnego obciążenia.";

// The settings files keep the loads of all three cases but not their count:
// the highest case k whose q_gr, q_ss or N (array position 2k-1) is not
// zero, at least 1.
int LoadCaseCountOfLoads(const DesignInput& input);

// The load case count the window's box Text1 asks for (1..3): its integer
// clamped to 3, or the design's count (clamped to 1..3) when the box holds
// no integer of at least 1.
int LoadCaseCountOfTexts(const MainWindowTexts& texts, const DesignInput& input, const NumberLocale& locale);

// The first of the load cases 1..count whose three boxes (Text6(k-1),
// Text6(k+2), Text5(k-1)) all read as zero: "Przypadek obciążenia k nie ma
// żadnego obciążenia." (error icon, caption "UWAGA:"). Nothing is told.
std::optional<Message> EmptyLoadCase(const MainWindowTexts& texts, int count, const NumberLocale& locale);

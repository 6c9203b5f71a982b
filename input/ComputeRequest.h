#pragma once

#include "input/DesignInput.h"
#include "input/LoadReading.h"
#include "input/MainWindowTexts.h"
#include "input/NumberText.h"
#include "input/Outcome.h"
#include "input/UserInterface.h"

// The first step of every computation: the main window's texts read into the
// design and the loads of the run, which the Compute command then takes as
// values.

// Refuses a load case without any load (EmptyLoadCase). Reads, for each load
// case k = 1..loadCaseCount, q_gr (Text6(k-1)), then
// q_ss (Text6(k+2)) and N (Text5(k-1)), each stored at positions 2k-1 and 2k;
// a negative q_gr stops with kNegativeGravityText (error icon, caption
// "UWAGA: Schemat k") before q_ss and N of that case are read. Then forms
// q_z and checks the sheet thickness (at least 0.66 mm) and the roof slope
// (0..100 %, both limits allowed), caption kRoofCaption. Any of these is a
// stop (not yet told); the number parser's notices go to `ui` as the boxes
// are read. The design must hold the refreshed roofAngle and loadCaseCount.
Outcome<NormalLoads> ReadLoads(const MainWindowTexts& texts, DesignInput& input, const NumberLocale& locale,
                               UserInterface& ui);

// The fields the Compute command takes from the window besides the loads:
// header1 and header2, stressLimitMode (option 0 gives 1, option 1 gives 2)
// and firstPageNumber. A stop when the page number box was refused (the
// number keeps its value).
Step TakeComputeFields(const MainWindowTexts& texts, DesignInput& input, const NumberLocale& locale);

// The Compute command's reading of the main window, in the window's order:
// TakeComputeFields, the sigma section's switch to a support through the web
// (it cannot bear on its flange), RefreshInput and ReadLoads. The design is
// updated field by field as it is read (a stop leaves the fields read before
// it updated); the value is the loads q_z of the run.
Outcome<NormalLoads> ReadComputeRequest(MainWindowTexts& texts, DesignInput& input, const NumberLocale& locale,
                                        UserInterface& ui);

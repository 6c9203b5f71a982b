#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/DesignInput.h"
#include "input/MainWindowTexts.h"
#include "input/NumberText.h"
#include "input/UserInterface.h"

// The number boxes a command of the main window reads, named by the window's
// object names ("Text4(0)", "Text6(2)", ...). A box that holds text which is
// not a number must stop the command that reads it before anything is read:
// the parser would take 0 for it and carry on, and a typo would become a zero
// load or dimension in a signed report. An empty box is not refused here: it
// keeps its notice and its 0, as a box left blank on purpose.

// The text of a number box of `texts`; nullptr for a name that is not one.
const std::string* NumberBoxText(const MainWindowTexts& texts, std::string_view name);

// What Accept reads and the user can see for this design: thickness, radius,
// the dimension rows and separate radii the shape shows, the bend angle when
// shown, the sheeting boxes, and the loads of the cases in use.
std::vector<std::string> AcceptNumberBoxes(const MainWindowTexts& texts, const DesignInput& input,
                                           const NumberLocale& locale);

// What Compute reads as real numbers: μy, the sheeting boxes with the
// fastener spacing, and the loads of the cases in use.
std::vector<std::string> ComputeNumberBoxes(const MainWindowTexts& texts, const DesignInput& input,
                                            const NumberLocale& locale);

// A refused box: its name and the parser's notice for it.
struct UnreadableBox {
    std::string box;
    Message notice;
};

// The first of `boxes` whose text is not a number (the parser's notice with
// caption "UWAGA!": text that forms no number, or one beyond the single
// precision range); nullopt when every box reads.
std::optional<UnreadableBox> FirstUnreadableBox(const MainWindowTexts& texts, const std::vector<std::string>& boxes,
                                                const NumberLocale& locale);

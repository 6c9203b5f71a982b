#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "input/DesignInput.h"
#include "input/NumberText.h"

// The editable boxes of the main window as plain texts, with the few check
// box and list states the reading steps need. The window copies its controls
// into this record before a reading step and shows the texts the step may
// have rewritten afterwards; the batch runner fills it by ShowDesignInput.
// Names follow the window's controls; an index in brackets is the control's
// index in its control array.
struct MainWindowTexts {
    std::string Text1;                       // loadCaseCount
    std::string Text2;                       // thickness
    std::array<std::string, 7> Text3;        // 0 innerRadius, 1..5 radii r1..r5, 6 purlinSpacing
    std::array<std::string, 11> Text4;       // 0 h, 1 b (b1), 2 D (b2), 3 E, 4 F, 5 G, 6 c (dy, cz),
                                             // 7 roofWidth, 8 fastenerSpacing, 9 sheetInertia,
                                             // 10 roofSlope
    std::array<std::string, 3> Text5;        // axial force N of load case k at index k-1
    std::array<std::string, 6> Text6;        // q_gr of case k at k-1, q_ss of case k at k+2
    std::string Text10;                      // Text10(0): elementLength
    std::string Text11;                      // Text11(0): muY
    std::string Text12;                      // bracingSpacing
    std::string Text13;                      // ribHeight
    std::string Text14;                      // bendAngle
    std::string Text16;                      // sheetThickness
    std::array<std::string, 2> txtNaz_proj;  // header1, header2
    std::string txtNr_strony;                // firstPageNumber

    bool chkPokaz = false;       // showIntermediate
    bool chkSpraw_podp = false;  // check the support (only with support through the flange)
    int optBezp = 0;             // selected local-stability option: 0 or 1
    int cmbStal = -1;            // selected list index of the steel box, -1 for none

    friend bool operator==(const MainWindowTexts&, const MainWindowTexts&) = default;
};

// The record as the window shows it on start: every number in the window's
// format for its box, with the locale's decimal separator; the loads of case k
// from array position 2k-1; the support check box checked only when the check
// is on and the support is through the flange (the window clears it for a
// support through the web); the steel box at entry steelGrade (none when the
// grade is not 1..36).
MainWindowTexts ShowDesignInput(const DesignInput& input, const NumberLocale& locale);

// What the reading steps need besides the texts and the design.
struct InputEnvironment {
    NumberLocale locale;                  // the window's decimal separator
    std::filesystem::path userSteelFile;  // program folder + "Istal.txt"
};

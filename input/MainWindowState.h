#pragma once

#include <array>
#include <string>

#include "input/DesignInput.h"
#include "platform/Real.h"

// What the main window shows and enables, decided without Qt so that the
// rules can be checked as a table. The window asks MainWindowLayoutOf after
// every change and sets its controls from the answer; the handlers that write
// the design at once are the functions below.

// One dimension row of the section tab: box Text4(index) with its label.
struct DimensionRow {
    bool visible = false;
    std::string label;  // e.g. "Wysokość h "
};

// Which picture of a list a picture box shows.
enum class SectionPictureList { EqualRadii, DifferentRadii };
enum class SupportPictureList { Flange, Web };

struct MainWindowLayout {
    // Text4(0..6): h, b (b1), D (b2), E, F, G, lip c (dy, cz).
    std::array<DimensionRow, 7> dimensions;
    int separateRadiiShown = 0;      // r1..rn boxes shown (0 when all radii are equal)
    bool bendAngleShown = false;     // Text14, "Kąt odgięcia", α and the degree sign
    bool allRadiiBoxEnabled = true;  // chkPromienie
    int loadPicture = 1;             // Picture9: 1..3
    SupportPictureList supportList = SupportPictureList::Web;
    int supportPicture = 2;  // Picture5: shapeCode - 4 in its list
    SectionPictureList sectionList = SectionPictureList::DifferentRadii;
    int sectionPicture = 6;              // Picture1: shapeCode in its list
    bool flangeSupportEnabled = true;    // optPodparcie(0)
    bool supportCheckEnabled = false;    // chkSpraw_podp
    int loadRowsShown = 1;               // load case rows 1..n shown
    bool bracingSpacingEnabled = false;  // Text12 with its caption and unit
    int signPicture = 1;                 // Picture4(5): 1..3
};

// The layout for the design as it stands. Load case rows shown are the
// count clamped to 1..3.
MainWindowLayout MainWindowLayoutOf(const DesignInput& input);

// The shape selector losing the focus with item 1..4 selected (0 or another
// value: no selection, the code stays). A sigma section cannot bear on its
// flange: a support through the flange becomes one through the web, which
// clears the support check.
void ChangeShape(DesignInput& input, int selectorItem);

// optPodparcie(i): 0 through the flange (the support check may then be set
// again), 1 through the web (the check is cleared). The flange is refused for
// the sigma section: the support stays through the web. Returns the support
// type now in force.
int SelectSupport(DesignInput& input, int option);

// optStezenia(i): the number of braces, and lengthSpare follows the spacing
// (braces) or the length (none).
void SelectBracing(DesignInput& input, int count);

// optFalda(i): fastener pattern with its factor 1.0 / 0.2.
void SelectFastenerPattern(DesignInput& input, int option);

// optTechno(i): 7 for roll forming (0), 5 for any other way (1).
void SelectForming(DesignInput& input, int option);

// optSchemat(i): 100 · (i + 1).
void SelectScheme(DesignInput& input, int option);

// Picture4(5) clicked: the next of the three sign pictures.
void AdvanceSignPicture(DesignInput& input);

// The Compute command is enabled only between a confirmed section window and
// the next refresh (or an Accept that asks for the user steel).
class ComputeEnabling {
public:
    bool enabled() const { return enabled_; }
    void sectionConfirmed() { enabled_ = true; }
    void refreshed() { enabled_ = false; }
    void disable() { enabled_ = false; }

private:
    bool enabled_ = false;
};

struct MainWindowTexts;
struct NumberLocale;

// Leaving the program keeps what the user typed even when no command read it
// yet: every box whose text is a clean number is taken into its field (loads
// at both positions of their case), the headers as they stand, and the two
// check boxes. A box that holds no clean number leaves its field unchanged, so
// no notice interrupts the leaving and no typo turns a value into 0. A box
// still showing the design's value is not taken, so a value the display
// rounds keeps its stored precision.
void KeepTypedValues(const MainWindowTexts& texts, DesignInput& input, const NumberLocale& locale);

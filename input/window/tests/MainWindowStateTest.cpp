/*
 * Tests the main window's state logic without widgets. MainWindowLayoutOf turns a DesignInput into
 * which dimension rows, radius boxes, pictures and options are shown or enabled. The Select and
 * Change handlers write design fields from option indices, ComputeEnabling tracks when Compute may
 * run, and KeepTypedValues takes back from the texts only edited, readable numbers. The layout
 * test is parameterised over shapes and option mixes, including a shape code outside the known
 * four.
 */
#include "input/MainWindowState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/MainWindowTexts.h"
#include "input/NumberText.h"

namespace {

// Float fields are compared within this tolerance.
constexpr Real kTolerance = 1e-5f;

// One expected layout: labels hold the captions of Text4(0..6), trailing space included, with ""
// for a hidden row; radiiShown is the number of separate radius boxes; loadRows is the number of
// load case rows shown.
struct LayoutCase {
    const char* name;
    ShapeCode shapeCode;
    int allRadiiEqual, supportType, bracingCount, loadCaseCount;
    std::vector<std::string> labels;  // Text4(0..6), "" when hidden
    int radiiShown;
    bool bendAngle;
    int loadPicture;
    bool flangeEnabled, supportCheckEnabled;
    int loadRows;
    bool spacingEnabled;
};

class MainWindowLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(MainWindowLayoutTest, ShowsTheRowsPicturesAndEnablingOfTheDesign) {
    const LayoutCase& c = GetParam();
    DesignInput input;
    input.shapeCode = c.shapeCode;
    input.allRadiiEqual = static_cast<std::int16_t>(c.allRadiiEqual);
    input.supportType = static_cast<std::int16_t>(c.supportType);
    input.bracingCount = static_cast<std::int16_t>(c.bracingCount);
    input.loadCaseCount = static_cast<std::int16_t>(c.loadCaseCount);

    const MainWindowLayout layout = MainWindowLayoutOf(input);
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layout.dimensions[i].visible, !c.labels[i].empty());
        if (!c.labels[i].empty()) {
            EXPECT_EQ(layout.dimensions[i].label, c.labels[i]);
        }
    }
    // Taken together, the cases show no separate radii when all radii are equal, and otherwise 1
    // for the channel and the Z, 2 for the double lip and 3 for the sigma.
    EXPECT_EQ(layout.separateRadiiShown, c.radiiShown);
    EXPECT_EQ(layout.bendAngleShown, c.bendAngle);
    EXPECT_EQ(layout.loadPicture, c.loadPicture);
    EXPECT_EQ(layout.flangeSupportEnabled, c.flangeEnabled);
    // In these cases the support check is enabled exactly when supportType is 0, and the flange
    // support is refused only for the sigma.
    EXPECT_EQ(layout.supportCheckEnabled, c.supportCheckEnabled);
    // Rows are the case count kept within 1..3: a count of 5 shows 3 rows, a count of 0 shows 1.
    EXPECT_EQ(layout.loadRowsShown, c.loadRows);
    // Bracing spacing is enabled in these cases exactly when bracingCount is above zero.
    EXPECT_EQ(layout.bracingSpacingEnabled, c.spacingEnabled);
    EXPECT_EQ(layout.supportPicture, ShapeNumber(c.shapeCode) - 4);
    EXPECT_EQ(layout.supportList, c.supportType == 0 ? SupportPictureList::Flange : SupportPictureList::Web);
    EXPECT_EQ(layout.sectionPicture, ShapeNumber(c.shapeCode));
    EXPECT_EQ(layout.sectionList,
              c.allRadiiEqual == 1 ? SectionPictureList::EqualRadii : SectionPictureList::DifferentRadii);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MainWindowLayoutTest,
    testing::Values(LayoutCase{"lipped_channel_flange",
                               ShapeCode::LippedChannel,
                               0,
                               0,
                               0,
                               1,
                               {"Wysokość h ", "Szerokość b ", "", "", "", "", "Usztywnienie c "},
                               1,
                               false,
                               2,
                               true,
                               true,
                               1,
                               false},
                    LayoutCase{"double_lip_channel_equal_radii",
                               ShapeCode::DoubleLipChannel,
                               1,
                               1,
                               2,
                               2,
                               {"Wysokość h ", "Szerokość b ", "Wymiar D ", "", "", "", "Usztywnienie dy "},
                               0,
                               true,
                               2,
                               true,
                               false,
                               2,
                               true},
                    LayoutCase{
                        "sigma_three_radii",
                        ShapeCode::Sigma,
                        0,
                        1,
                        3,
                        3,
                        {"Wysokość h ", "Szerokość b ", "Wymiar D ", "Wymiar E ", "Wymiar F ", "", "Usztywnienie c "},
                        3,
                        false,
                        3,
                        false,
                        false,
                        3,
                        true},
                    LayoutCase{"lipped_z_count_above_three",
                               ShapeCode::LippedZ,
                               0,
                               0,
                               1,
                               5,
                               {"Wysokość h ", "Półka górna b1 ", "Półka dolna b2 ", "", "", "", "Usztywnienie cz "},
                               1,
                               true,
                               1,
                               true,
                               true,
                               3,
                               true},
                    LayoutCase{"double_lip_two_radii_count_zero",
                               ShapeCode::DoubleLipChannel,
                               0,
                               0,
                               0,
                               0,
                               {"Wysokość h ", "Szerokość b ", "Wymiar D ", "", "", "", "Usztywnienie dy "},
                               2,
                               true,
                               2,
                               true,
                               true,
                               1,
                               false},
                    // A code read from Km.cfg that is none of the four: no rows, no radii,
                    // the pictures numbered after the code, the flange support offered.
                    LayoutCase{"code_outside_the_four",
                               ShapeOfNumber(9),
                               0,
                               1,
                               0,
                               1,
                               {"", "", "", "", "", "", ""},
                               0,
                               false,
                               2,
                               true,
                               false,
                               1,
                               false}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// ChangeShape counts from 1, with 0 meaning no selection, so Sigma is 3 here while the window's
// combo index is 2. The sigma forces web support, clears the support check and refuses a later
// flange choice; SelectSupport returns the support kept. Going back to a channel keeps the web,
// but the flange may be chosen again.
TEST(MainWindowHandlers, SigmaForcesTheWebAndAChannelKeepsIt) {
    DesignInput input;
    input.shapeCode = ShapeCode::LippedChannel;
    input.supportType = 0;
    input.checkSupport = true;

    ChangeShape(input, 3);  // Sigma
    EXPECT_EQ(input.shapeCode, ShapeCode::Sigma);
    EXPECT_EQ(input.supportType, 1);
    EXPECT_FALSE(input.checkSupport);
    EXPECT_EQ(SelectSupport(input, 0), 1) << "the flange stays refused for the sigma section";

    ChangeShape(input, 1);  // back to the lipped channel: the web is kept
    EXPECT_EQ(input.shapeCode, ShapeCode::LippedChannel);
    EXPECT_EQ(input.supportType, 1);
    EXPECT_TRUE(MainWindowLayoutOf(input).flangeSupportEnabled);
    EXPECT_EQ(SelectSupport(input, 0), 0);

    ChangeShape(input, 0);  // no selection: the code stays
    EXPECT_EQ(input.shapeCode, ShapeCode::LippedChannel);
}

TEST(MainWindowHandlers, OptionsWriteTheirFields) {
    DesignInput input;
    input.elementLength = 6000;
    input.bracingSpacing = 3000;
    input.checkSupport = true;
    input.supportType = 0;

    // With two bracings the spare length is the bracing spacing, 3000; with none it falls back to
    // the element length, 6000.
    SelectBracing(input, 2);
    EXPECT_EQ(input.bracingCount, 2);
    EXPECT_EQ(input.lengthSpare, 3000);
    SelectBracing(input, 0);
    EXPECT_EQ(input.lengthSpare, 6000);

    SelectFastenerPattern(input, 1);
    EXPECT_EQ(input.fastenerPattern, 1);
    EXPECT_NEAR(input.fastenerFactor, 0.2f, kTolerance);
    SelectFastenerPattern(input, 0);
    EXPECT_NEAR(input.fastenerFactor, 1.0f, kTolerance);

    SelectForming(input, 1);
    EXPECT_EQ(input.formingK, 5);
    SelectForming(input, 0);
    EXPECT_EQ(input.formingK, 7);

    // Scheme codes are (index + 1) * 100, so index 2 gives 300.
    SelectScheme(input, 2);
    EXPECT_EQ(input.staticScheme, 300);

    SelectSupport(input, 1);
    EXPECT_FALSE(input.checkSupport) << "a support through the web clears the support check";

    // Each advance moves the sign picture on and wraps after 2, giving 1, 2, 0, 1 from the
    // default; the layout numbers that picture one higher.
    const int expected[] = {1, 2, 0, 1};
    for (int next : expected) {
        AdvanceSignPicture(input);
        EXPECT_EQ(input.signPicture, next);
        EXPECT_EQ(MainWindowLayoutOf(input).signPicture, next + 1);
    }
}

TEST(MainWindowHandlers, ComputeIsEnabledOnlyBetweenConfirmationAndRefresh) {
    ComputeEnabling compute;
    EXPECT_FALSE(compute.enabled());
    compute.sectionConfirmed();
    EXPECT_TRUE(compute.enabled());
    compute.refreshed();
    EXPECT_FALSE(compute.enabled());
}

// Only boxes whose text was edited and reads as a number change the design. Thickness 1.995 is
// shown as "2,0" and, left untouched, keeps its precision. A dot is read as well as the locale's
// comma. "6x00" and an emptied box leave their fields as they were, and a case count of 7 becomes
// 3.
TEST(KeepTypedValues, TakesEditedCleanNumbersOnly) {
    const NumberLocale locale{','};
    DesignInput input;
    input.thickness = 1.995f;  // shown rounded as "2,0"
    input.dimH = 200;
    input.gravityLoad[3] = input.gravityLoad[4] = 1.0f;
    input.elementLength = 6000;
    input.loadCaseCount = 2;
    MainWindowTexts texts = ShowDesignInput(input, locale);
    texts.Text4[0] = "250,5";  // edited: taken
    texts.Text6[1] = "2.25";   // q_gr of case 2, either separator: both positions
    texts.Text10 = "6x00";     // a typo: the length stays
    texts.Text4[10] = "";      // emptied: the slope stays
    texts.txtNaz_proj[0] = "Hala B";
    texts.Text1 = "7";  // more than three cases: three

    KeepTypedValues(texts, input, locale);
    EXPECT_NEAR(input.thickness, 1.995f, kTolerance) << "an unedited box keeps the stored precision";
    EXPECT_NEAR(input.dimH, 250.5f, kTolerance);
    EXPECT_NEAR(input.gravityLoad[3], 2.25f, kTolerance);
    EXPECT_NEAR(input.gravityLoad[4], 2.25f, kTolerance);
    EXPECT_EQ(input.elementLength, 6000);
    EXPECT_NEAR(input.roofSlope, 0.0f, kTolerance);
    EXPECT_EQ(input.header1, "Hala B");
    EXPECT_EQ(input.loadCaseCount, 3);
}

}  // namespace

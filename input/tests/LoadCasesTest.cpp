/*
 * Covers three pieces of load-box handling. LoadCaseCountOfLoads derives the case count from the
 * stored loads. EmptyLoadCase names a case whose boxes hold no load. FirstUnreadableBox finds the
 * first box, among those a command reads, that holds no number. The box set comes from
 * AcceptNumberBoxes, which uses the stored count, or ComputeNumberBoxes, which uses the count
 * typed in Text1.
 */
#include "input/LoadCases.h"

#include <gtest/gtest.h>

#include "input/NumberBoxes.h"
#include "input/tests/AcceptTestDesign.h"

namespace {

// Position 6 is the second slot of case 3, and a load only there leaves the count at 1. With no
// load at all the count is still 1, never 0.
TEST(LoadCases, CountIsTheLastCaseHoldingAnyLoad) {
    const struct {
        const char* name;
        int position;  // array position given a load; 0 for none
        int count;
    } cases[] = {{"no load at all", 0, 1},
                 {"case 1 only", 1, 1},
                 {"suction of case 2", 3, 2},
                 {"axial force of case 3", 5, 3},
                 {"the support position 6 only", 6, 1}};
    for (const auto& c : cases) {
        DesignInput d;
        if (c.position) d.suctionLoad[c.position] = d.axialForce[c.position] = 0.5f;
        EXPECT_EQ(LoadCaseCountOfLoads(d), c.count) << c.name;
    }
}

TEST(LoadCases, AnAllZeroCaseIsNamed) {
    const DesignInput d = AcceptTestDesign();
    MainWindowTexts t = ShowDesignInput(d, {});
    // Case 2 has gravity "0", a blank suction and axial force "0", so a blank counts as zero.
    t.Text6 = {"1.5", "0", "0,0", "0.6", "", "0"};
    t.Text5 = {"0", "0", "-2"};
    EXPECT_FALSE(EmptyLoadCase(t, 1, {}).has_value());
    EXPECT_EQ(EmptyLoadCase(t, 3, {}),
              (Message{"Przypadek obciążenia 2 nie ma żadnego obciążenia.", MessageIcon::Error, "UWAGA:"}));
    // Any nonzero value, however small, makes the case non-empty.
    t.Text5[1] = "1e-3";
    EXPECT_FALSE(EmptyLoadCase(t, 3, {}).has_value());
}

TEST(NumberBoxes, TheFirstBoxThatHoldsNoNumberStopsTheCommand) {
    DesignInput d = AcceptTestDesign();
    d.loadCaseCount = 1;
    MainWindowTexts t = ShowDesignInput(d, {});
    const auto accept = AcceptNumberBoxes(t, d, {});
    EXPECT_FALSE(FirstUnreadableBox(t, accept, {}).has_value());

    t.Text4[3] = "abc";  // E: not a box of the lipped channel
    t.Text6[1] = "x";    // a load of case 2, not in use
    t.Text4[8] = "";     // blank: its notice and 0, no refusal
    EXPECT_FALSE(FirstUnreadableBox(t, accept, {}).has_value());

    t.Text6[0] = "1.50a";
    t.Text4[10] = "1e99";
    // Both Text6(0) and Text4(10) are unreadable, and Text6(0) is reported first.
    const auto refused = FirstUnreadableBox(t, accept, {});
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->box, "Text6(0)");
    EXPECT_EQ(refused->notice, (Message{std::string(kNotANumberText), MessageIcon::Warning, "UWAGA!"}));

    t.Text6[0] = "1,5";
    EXPECT_EQ(FirstUnreadableBox(t, accept, {})->box, "Text4(10)") << "beyond the single precision range";
    t.Text1 = "2";
    EXPECT_EQ(FirstUnreadableBox(t, ComputeNumberBoxes(t, d, {}), {})->box, "Text6(1)")
        << "the count typed in Text1 decides which load rows are read";
}

}  // namespace

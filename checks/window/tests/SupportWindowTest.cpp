/*
 * Tests the support window in two ways. RunSupportWindow is driven through a
 * ScriptedUserInterface, whose script lambdas act on each window it opens, in order, and which
 * records the messages shown. The dialog alone is driven through OpenSupportWindow and
 * RunSupportWindowDialog, with OnNextModal acting on the next modal dialog. Both tests start from
 * Purlin, which fills only support 2, and open the window on that index.
 */
#include "checks/window/SupportWindow.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "checks/WebCrippling.h"
#include "checks/window/tests/DialogTesting.h"
#include "input/DesignInput.h"

using namespace dialogtest;

namespace {

// Tolerance for single-precision Real fields read back from typed text.
constexpr Real kTol = 1e-4f;

// The lipped channel of the hand-worked web-crippling cases: h 200, t 2,
// r 3, fyb 350; the second support of load case 1.
DesignInput Purlin() {
    DesignInput in;
    in.shapeCode = ShapeCode::LippedChannel;
    in.dimH = 200;
    in.thickness = 2;
    in.innerRadius = 3;
    in.fyb = 350;
    // Index 2 of the OneBased supports is the second support; the other five keep their defaults.
    in.supports[2].SupportWidth = 100;
    in.supports[2].EndDistance = 50;
    in.supports[2].SupportMoment = 5.4f;
    in.supports[2].SupportReaction = 9.9f;
    return in;
}

}  // namespace

// The window opens on the support's data; a refused width keeps the window
// open with what was typed, and the corrected entry is checked.
TEST(SupportWindowDialog, ShowsTheSupportAndReopensARefusedEntryAsTyped) {
    DesignInput input = Purlin();
    SupportCheckResults supports;
    ScriptedUserInterface ui;
    ui.script.push_back([](QDialog& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Podparcie - Schemat  1");
        EXPECT_EQ(BoxText(w, "Text6"), "B 1");
        // The expected 198.0 equals h − t of Purlin, 200 − 2.
        EXPECT_EQ(LabelText(w, "Label3"), "198.0 mm");
        EXPECT_EQ(BoxText(w, "Text1"), "100.0");
        EXPECT_EQ(BoxText(w, "Text5"), "50.0");
        EXPECT_EQ(BoxText(w, "Text2"), "5.40");
        EXPECT_EQ(BoxText(w, "Text3"), "9.90");
        SaveScreenshot(w, "KmE_Podpar0");
        // The width "9,9" is refused with kMinimumSupportWidthText, so RunSupportWindow opens the
        // window again.
        Type(w, "Text1", "9,9");
        Type(w, "Text6", "B1 oś 3");
        Click(w, "cmdDalej");
    });
    // Runs on the reopened window, which must still show both typed texts before the width is
    // corrected.
    ui.script.push_back([](QDialog& w) {
        EXPECT_EQ(BoxText(w, "Text1"), "9,9");
        EXPECT_EQ(BoxText(w, "Text6"), "B1 oś 3");
        Type(w, "Text1", "100");
        Click(w, "cmdDalej");
    });
    // Two window calls: the refused one and the corrected one.
    EXPECT_TRUE(RunSupportWindow(input, 2, supports, ui).ok());
    EXPECT_EQ(ui.supportWindowCalls, 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The refusal is the only message shown, with an error icon and the caption "Ordu: Uwaga!".
    EXPECT_EQ(ui.messages[0], (Message{kMinimumSupportWidthText, MessageIcon::Error, "Ordu: Uwaga!"}));
    EXPECT_TRUE(supports[2].SupportChecked);
    EXPECT_NEAR(input.supports[2].SupportWidth, 100, kTol);
    // The typed symbol is kept as UTF-8 text.
    EXPECT_EQ(input.supports[2].SupportSymbol, "B1 oś 3");
    EXPECT_EQ(supports[2].WebCategory, 1);
}

// Skip goes on without checking the support; Exit, the Escape key and the
// title bar's close stop the run.
TEST(SupportWindowDialog, SkipGoesOnAndEveryWayOutStopsTheRun) {
    struct Case {
        const char* what;
        UserAction act;
        SupportWindowAnswer answer;
    };
    // Each case pairs one way of leaving with the answer it must give; only "Pomiń" goes on.
    const Case cases[] = {
        {"Pomiń", [](QDialog& w) { Click(w, "cmdPomin"); }, SupportWindowAnswer::Skip},
        {"Przerwij", [](QDialog& w) { Click(w, "cmdExit"); }, SupportWindowAnswer::Exit},
        {"Escape", [](QDialog& w) { w.reject(); }, SupportWindowAnswer::Exit},
        {"Escape key", [](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); }, SupportWindowAnswer::Exit},
        {"close", [](QDialog& w) { w.close(); }, SupportWindowAnswer::Exit},
    };
    for (const Case& c : cases) {
        DesignInput input = Purlin();
        SupportWindowState state = OpenSupportWindow(input, 2);
        OnNextModal([&c](QDialog& w) {
            Type(w, "Text3", "12.5");
            c.act(w);
        });
        // A null parent is passed; the answer alone tells the way out.
        EXPECT_EQ(RunSupportWindowDialog(nullptr, state), c.answer) << c.what;
        // Even on Exit the text typed before leaving is kept in the state.
        EXPECT_EQ(state.reaction, "12.5") << c.what << ": the typed text is handed back";

        SupportCheckResults supports;
        // Preset to true so the test can show that every way out clears it.
        supports[2].SupportChecked = true;
        ScriptedUserInterface ui;
        ui.script.push_back(c.act);
        // The run succeeds only on Skip; each way out ends it without an error.
        EXPECT_EQ(RunSupportWindow(input, 2, supports, ui).ok(), c.answer == SupportWindowAnswer::Skip) << c.what;
        EXPECT_FALSE(supports[2].SupportChecked) << c.what;
        // No way out shows a message.
        EXPECT_TRUE(ui.messages.empty()) << c.what;
    }
}

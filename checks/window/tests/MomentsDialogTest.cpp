#include "checks/window/MomentsDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cmath>
#include <string>

#include "checks/SchemesDialog.h"
#include "checks/window/tests/DialogTesting.h"
#include "input/DesignInput.h"

using namespace dialogtest;

namespace {

constexpr Real kTol = 1e-5f;

std::string SchemeText(int line) {
    switch (line) {
    case 69: return "Belka swobodnie podparta";
    case 70: return "Przęsło belki dwuprzęsłowej";
    case 72: return "Przęsło środkowe belki trzyprzęsłowej";
    case 73: return "Liczba stężeń bocznych w przęśle: ";
    case 14: return "Płatew bez stężeń bocznych";
    default: return "?";
    }
}

// Two load cases, 6 m: gravity, then suction.
struct Design {
    DesignInput input;
    OneBased<Real, 6> qz;
    SchemeSectionValues section;
    DesignResults results;

    explicit Design(int scheme, int loadCases = 2, int braces = 1) {
        input.shapeCode = ShapeCode::LippedChannel;
        input.staticScheme = static_cast<std::int16_t>(scheme);
        input.elementLength = 6000;
        input.loadCaseCount = static_cast<std::int16_t>(loadCases);
        input.bracingCount = static_cast<std::int16_t>(braces);
        input.dimB = 70;
        input.dimH = 200;
        input.thickness = 2;
        input.suctionLoad[3] = input.suctionLoad[4] = 0.9f;
        qz[1] = qz[2] = -1.2f;
        qz[3] = qz[4] = 0.9f;
        ComputeSchemeMoments(input, qz, results);
    }
};

bool Hidden(QWidget& dialog, const char* name) { return Find<QWidget>(dialog, name).isHidden(); }

}  // namespace

// The whole step as the Compute command runs it: the dialog shows the
// prepared texts exactly, the user corrects a span moment and a coefficient,
// and the core reads what was typed.
TEST(MomentsDialogWindow, ShowsThePreparedTextsAndHandsBackWhatWasTyped) {
    Design d(200);
    ScriptedUserInterface ui;
    ui.script.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Momenty zginające i współczynniki sztywności bocznej pasa");
        EXPECT_EQ(LabelText(dialog, "lblSchemat"), "Przęsło belki dwuprzęsłowej");
        EXPECT_EQ(LabelText(dialog, "lblStezenia"), "Liczba stężeń bocznych w przęśle: 1");
        EXPECT_EQ(LabelText(dialog, "Label1(0)"), "1. schemat obc.");
        EXPECT_EQ(LabelText(dialog, "lblQ(0)"), "-1.200");
        EXPECT_EQ(BoxText(dialog, "Text17(0)"), "0.000");
        EXPECT_EQ(BoxText(dialog, "Text2(0)"), "-3.038");
        EXPECT_EQ(BoxText(dialog, "Text3(0)"), "5.400");
        EXPECT_EQ(LabelText(dialog, "lblQ(1)"), "0.900");
        EXPECT_EQ(BoxText(dialog, "Text3(1)"), "-4.050");
        EXPECT_EQ(BoxText(dialog, "Text1(0)"), "-0.1250");
        EXPECT_EQ(BoxText(dialog, "Text1(1)"), "-0.0833");
        EXPECT_EQ(Find<QWidget>(dialog, "lblMys").toolTip().toStdString(),
                  "Obc. ciągłe lub obc. ciągłe równoważne obciążeniu siłami skupionymi");
        EXPECT_FALSE(Hidden(dialog, "Text17(0)"));
        EXPECT_FALSE(Hidden(dialog, "Text1(1)"));
        EXPECT_TRUE(Hidden(dialog, "Text2(2)")) << "the third load case is not used";
        SaveScreenshot(dialog, "Km_SkrB");
        Type(dialog, "Text2(0)", "-2,75");
        Type(dialog, "Text1(0)", "0.05");
        Click(dialog, "cmdOK");
    });
    ASSERT_TRUE(RunMomentsDialog(d.input, d.qz, d.section, SchemeText, d.results, ui).ok());
    EXPECT_EQ(ui.momentsDialogCalls, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_NEAR(d.results.Scheme[1].MomentSpan, -2.75f, kTol);
    EXPECT_NEAR(d.results.Scheme[2].MomentSpan, -2.75f, kTol);
    EXPECT_NEAR(d.results.Scheme[1].MomentEnd, 5.4f, kTol);
    EXPECT_TRUE(d.results.MomentsEdited[1]);
    EXPECT_FALSE(d.results.MomentsEdited[2]) << "the second case was confirmed as shown";
    EXPECT_NEAR(d.results.FlangeCoeff1, 0.05f, kTol);
    EXPECT_TRUE(d.results.FlangeCoeffsEdited);
}

TEST(MomentsDialogWindow, SimpleBeamShowsOnlyTheSpanMomentAndOneCoefficient) {
    Design d(100, 1, 0);
    const MomentsDialogState state = PrepareMomentsDialog(d.input, d.qz, d.results, SchemeText);
    MomentsDialog dialog(state);
    SaveScreenshot(dialog, "Km_SkrB_simple_beam");
    EXPECT_EQ(LabelText(dialog, "lblSchemat"), "Belka swobodnie podparta");
    EXPECT_EQ(LabelText(dialog, "lblStezenia"), "Płatew bez stężeń bocznych");
    EXPECT_EQ(BoxText(dialog, "Text2(0)"), "-5.400");
    EXPECT_EQ(BoxText(dialog, "Text1(0)"), "0.1250");
    for (const char* hidden : {"Text17(0)", "Text3(0)", "Text1(1)", "Label1(1)", "Text2(1)", "Text2(2)"})
        EXPECT_TRUE(Hidden(dialog, hidden)) << hidden;
    EXPECT_FALSE(Hidden(dialog, "Text2(0)"));
    EXPECT_FALSE(Hidden(dialog, "Text1(0)"));
}

// Closing the window without OK cancels the computation and keeps the state.
TEST(MomentsDialogWindow, ClosingWithoutOkCancelsAndKeepsTheState) {
    Design d(400);
    MomentsDialogState state = PrepareMomentsDialog(d.input, d.qz, d.results, SchemeText);
    const MomentsDialogState shown = state;
    OnNextModal([](QDialog& dialog) {
        SaveScreenshot(dialog, "Km_SkrB_middle_span");
        Type(dialog, "Text2(0)", "99");
        dialog.close();
    });
    EXPECT_FALSE(RunMomentsDialog(nullptr, state));
    EXPECT_EQ(state, shown);
}

// Escape is not the way out of a dialog without a cancel button: the
// dialog stays open and OK confirms it.
TEST(MomentsDialogWindow, EscapeKeepsTheDialogOpen) {
    Design d(400);
    MomentsDialogState state = PrepareMomentsDialog(d.input, d.qz, d.results, SchemeText);
    OnNextModal([](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&Find<QLineEdit>(dialog, "Text2(0)"), Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "cmdOK");
    });
    EXPECT_TRUE(RunMomentsDialog(nullptr, state));
}

// A box that holds no number is told while the dialog is open, and the
// dialog waits for the correction with the box selected.
TEST(MomentsDialogWindow, ABadNumberIsToldWhileTheDialogStaysOpen) {
    Design d(400);
    ScriptedUserInterface ui;
    ui.script.push_back([&ui](QDialog& dialog) {
        Type(dialog, "Text2(0)", "-2,75x");
        Click(dialog, "cmdOK");
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], (Message{std::string(kNotANumberText), MessageIcon::Warning, "UWAGA!"}));
        EXPECT_EQ(dialog.focusWidget(), &Find<QLineEdit>(dialog, "Text2(0)"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "Text2(0)").selectedText(), QString("-2,75x"));
        Type(dialog, "Text2(0)", "-2,75");
        Click(dialog, "cmdOK");
    });
    ASSERT_TRUE(RunMomentsDialog(d.input, d.qz, d.section, SchemeText, d.results, ui).ok());
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_NEAR(d.results.Scheme[1].MomentSpan, -2.75f, kTol);
}

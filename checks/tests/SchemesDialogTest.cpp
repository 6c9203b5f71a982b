/*
 * Tests the moments dialog for beam schemes. PrepareMomentsDialog turns the computed moments into
 * texts. RunMomentsDialog shows them through a RecordingUserInterface, whose onMoments hook plays
 * the user, then reads the boxes back into DesignResults and marks edits.
 * ConfirmMomentsAndFormActions then adds the design actions. TwoSpanDesign builds a fresh 6 m
 * design with a gravity case and a suction case and computes its moments. Each load case covers
 * two checks, so qz and Scheme use indices 1 to 4, while dialog rows and MomentsEdited follow the
 * cases.
 */
#include "checks/SchemesDialog.h"

#include <gtest/gtest.h>

#include "input/DesignInput.h"
#include "input/SettingsFiles.h"
#include "testing/RecordingUserInterface.h"

namespace {

constexpr Real kTol = 1e-5f;

// Returns the requested line number as text, so a label shows which line the dialog asked for,
// such as line70.
std::string TextLine(int line) { return "line" + std::to_string(line); }

// Two load cases on the end span of a two-span beam, 6 m: gravity, then suction.
struct TwoSpanDesign {
    DesignInput input;
    OneBased<Real, 6> qz;
    SchemeSectionValues section;
    DesignResults results;

    explicit TwoSpanDesign(int scheme = 200) {
        input.shapeCode = ShapeCode::LippedChannel;
        input.staticScheme = static_cast<std::int16_t>(scheme);
        input.elementLength = 6000;
        input.loadCaseCount = 2;
        input.bracingCount = 1;
        input.dimB = 70;
        input.dimH = 200;
        input.thickness = 2;
        input.suctionLoad[3] = input.suctionLoad[4] = 0.9f;
        qz[1] = qz[2] = -1.2f;
        qz[3] = qz[4] = 0.9f;
        section.xShear = -40;
        section.xWeb = -20;
        ComputeSchemeMoments(input, qz, results);
    }
};

TEST(MomentsDialog, ShowsTheMomentsAsTheDialogFormatsThem) {
    TwoSpanDesign d;
    MomentsDialogState s = PrepareMomentsDialog(d.input, d.qz, d.results, TextLine);
    EXPECT_EQ(s.caption, "Momenty zginające i współczynniki sztywności bocznej pasa");
    EXPECT_EQ(s.momentTooltip, "Obc. ciągłe lub obc. ciągłe równoważne obciążeniu siłami skupionymi");
    EXPECT_TRUE(s.rows[0].visible);
    EXPECT_EQ(s.rows[0].label, "1. schemat obc.");
    EXPECT_EQ(s.rows[0].loadText, "-1.200");
    EXPECT_EQ(s.rows[0].startText, "0.000");
    EXPECT_EQ(s.rows[0].spanText, "-3.038");  // 9/128 * -1.2 * 36 = -3.0375
    // The end moment has the size qL²/8 and the opposite sign: 1.2 · 36 / 8 = 5.4, and for suction
    // 0.9 · 36 / 8 = 4.05, given as negative.
    EXPECT_EQ(s.rows[0].endText, "5.400");
    EXPECT_EQ(s.rows[1].loadText, "0.900");
    EXPECT_EQ(s.rows[1].endText, "-4.050");
    // Only loadCaseCount rows are visible, so row 3 is hidden.
    EXPECT_FALSE(s.rows[2].visible);
    EXPECT_TRUE(s.supportMomentBoxesVisible);
    EXPECT_EQ(s.supportHeadingColour, (DialogColour{255, 0, 0}));
    EXPECT_EQ(s.schemeLabel, "line70");
    EXPECT_EQ(s.bracingLabel, "line731");
    EXPECT_EQ(s.pictureNumber, 2);
    // The coefficients are shown to four decimals; the simple beam instead gives +0.1250 and hides
    // the second one.
    EXPECT_EQ(s.coeff1Text, "-0.1250");
    EXPECT_EQ(s.coeff2Text, "-0.0833");
    EXPECT_TRUE(s.coeff2Visible);
}

TEST(MomentsDialog, SimpleBeamHidesSupportMomentsAndSecondCoefficient) {
    TwoSpanDesign d(100);
    d.input.bracingCount = 0;
    MomentsDialogState s = PrepareMomentsDialog(d.input, d.qz, d.results, TextLine);
    EXPECT_FALSE(s.supportMomentBoxesVisible);
    EXPECT_EQ(s.supportHeadingColour, (DialogColour{255, 192, 192}));
    EXPECT_FALSE(s.coeff2Visible);
    EXPECT_EQ(s.schemeLabel, "line69");
    EXPECT_EQ(s.bracingLabel, "line14");
    EXPECT_EQ(s.pictureNumber, 1);
    EXPECT_EQ(s.coeff1Text, "0.1250");
    // With scheme 100 the span moment is the full -qL²/8 form: -1.2 · 36 / 8 = -5.4.
    EXPECT_EQ(s.rows[0].spanText, "-5.400");

    // Typing in the hidden boxes changes nothing: only the span moment is read.
    RecordingUserInterface ui;
    ui.onMoments = [](MomentsDialogState& st) {
        st.rows[0].startText = "7";
        st.rows[0].endText = "7";
    };
    ASSERT_TRUE(RunMomentsDialog(d.input, d.qz, d.section, TextLine, d.results, ui).ok());
    // The hidden start and end boxes are not read, so both moments stay zero and the case is not
    // marked.
    EXPECT_EQ(d.results.Scheme[1].MomentStart, 0);
    EXPECT_EQ(d.results.Scheme[1].MomentEnd, 0);
    EXPECT_FALSE(d.results.MomentsEdited[1]);
}

TEST(MomentsDialog, ConfirmingUnchangedKeepsTheShownValues) {
    TwoSpanDesign d;
    // A flag beyond loadCaseCount must still be cleared when the dialog is confirmed.
    d.results.MomentsEdited[3] = true;  // left from an earlier run with three cases
    RecordingUserInterface ui;          // confirms without touching the boxes
    ASSERT_TRUE(RunMomentsDialog(d.input, d.qz, d.section, TextLine, d.results, ui).ok());
    EXPECT_EQ(ui.momentsDialogCalls, 1);
    // Unchanged texts raise no message.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(d.results.MomentsEdited[1]);
    EXPECT_FALSE(d.results.MomentsEdited[2]);
    EXPECT_FALSE(d.results.MomentsEdited[3]);
    // The moments are those shown (three decimals), for both checks of a case.
    EXPECT_NEAR(d.results.Scheme[1].MomentSpan, -3.038f, kTol);
    EXPECT_NEAR(d.results.Scheme[2].MomentSpan, -3.038f, kTol);
    EXPECT_NEAR(d.results.Scheme[2].MomentEnd, 5.4f, kTol);
    EXPECT_NEAR(d.results.Scheme[4].MomentEnd, -4.05f, kTol);
    EXPECT_EQ(d.results.FlangeCoeff1, -0.125f);
    EXPECT_EQ(d.results.FlangeCoeff2, -0.0833f);
    EXPECT_FALSE(d.results.FlangeCoeffsEdited);
    // Eccentricity and b_mod of every check: gravity b/2, suction 2b.
    EXPECT_EQ(d.results.Scheme[1].LoadEccentricity, 0);
    EXPECT_EQ(d.results.Scheme[3].LoadEccentricity, 35);
    EXPECT_EQ(d.results.Check[2].Bmod, 35);
    EXPECT_EQ(d.results.Check[4].Bmod, 140);
    LoadEccentricities e = LoadEccentricitiesOf(d.results);  // as Km.cfg keeps them
    EXPECT_EQ(e[4], 35);

    // A second confirmation of the same texts gives the same record.
    TwoSpanDesign again;
    RecordingUserInterface ui2;
    ASSERT_TRUE(RunMomentsDialog(again.input, again.qz, again.section, TextLine, again.results, ui2).ok());
    // Two fresh designs confirmed without changes give equal records, so reading the shown texts
    // back is repeatable.
    EXPECT_EQ(again.results, d.results);
}

TEST(MomentsDialog, EditsAboveTheToleranceAreMarked) {
    struct Row {
        const char* name;
        std::string span;  // typed into the span box of case 1
        bool edited;
        Real value;
    };
    // The tolerance lies between 0.0004 and 0.002: -3.0384 leaves the mark off yet stores the
    // typed value, while -3.0400 sets it. A comma is read as a decimal point even with the default
    // locale.
    const Row rows[] = {
        {"asShown", "-3.038", false, -3.038f},
        {"withinTolerance", "-3.0384", false, -3.0384f},
        {"commaAccepted", "-3,5", true, -3.5f},
        {"aboveTolerance", "-3.0400", true, -3.04f},
    };
    for (const Row& row : rows) {
        TwoSpanDesign d;
        RecordingUserInterface ui;
        ui.onMoments = [&](MomentsDialogState& st) { st.rows[0].spanText = row.span; };
        ASSERT_TRUE(RunMomentsDialog(d.input, d.qz, d.section, TextLine, d.results, ui).ok());
        EXPECT_EQ(d.results.MomentsEdited[1], row.edited) << row.name;
        EXPECT_FALSE(d.results.MomentsEdited[2]) << row.name;
        EXPECT_NEAR(d.results.Scheme[1].MomentSpan, row.value, kTol) << row.name;
        // The typed span moment goes to both checks of case 1.
        EXPECT_NEAR(d.results.Scheme[2].MomentSpan, row.value, kTol) << row.name;
    }
}

TEST(MomentsDialog, NotANumberGivesTheParserNoticeAndZero) {
    TwoSpanDesign d;
    RecordingUserInterface ui;
    // Row 1 is case 2, so its start box feeds Scheme[3].MomentStart.
    ui.onMoments = [](MomentsDialogState& st) { st.rows[1].startText = "abc"; };
    ASSERT_TRUE(RunMomentsDialog(d.input, d.qz, d.section, TextLine, d.results, ui).ok());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0],
              (Message{"Podany ciąg znaków nie tworzy liczby\rPrzyjęto wartość ZERO", MessageIcon::Warning, "UWAGA!"}));
    // The unreadable text gives exactly one warning and is stored as 0.
    EXPECT_EQ(d.results.Scheme[3].MomentStart, 0);
    EXPECT_FALSE(d.results.MomentsEdited[2]);  // 0 was shown as well
}

TEST(MomentsDialog, FlangeCoefficientEdits) {
    struct Row {
        const char* c1;
        const char* c2;
        bool edited;
    };
    const Row rows[] = {
        {"-0.1250", "-0.0833", false},
        {"-0.12505", "-0.0833", false},  // within 0.0001
        {"-0.1000", "-0.0833", true},
        {"-0.1250", "0", true},
    };
    for (const Row& row : rows) {
        TwoSpanDesign d;
        RecordingUserInterface ui;
        ui.onMoments = [&](MomentsDialogState& st) {
            st.coeff1Text = row.c1;
            st.coeff2Text = row.c2;
        };
        ASSERT_TRUE(RunMomentsDialog(d.input, d.qz, d.section, TextLine, d.results, ui).ok());
        // Coefficient edits set only FlangeCoeffsEdited; differences of 0.025 or 0.0833 mark it,
        // and 0.00005 does not.
        EXPECT_EQ(d.results.FlangeCoeffsEdited, row.edited) << row.c1 << " " << row.c2;
        EXPECT_FALSE(d.results.MomentsEdited[1]);
    }
}

TEST(MomentsDialog, CancelChangesNothing) {
    TwoSpanDesign d;
    const DesignResults before = d.results;
    RecordingUserInterface ui;
    // Declining the dialog returns a cancelled step, and the typed text is never read.
    ui.momentsDialogAnswer = false;
    ui.onMoments = [](MomentsDialogState& st) { st.rows[0].spanText = "1"; };
    EXPECT_TRUE(RunMomentsDialog(d.input, d.qz, d.section, TextLine, d.results, ui).cancelled());
    EXPECT_EQ(d.results, before);
}

TEST(MomentsDialog, CommaLocaleShowsAndReadsCommas) {
    TwoSpanDesign d;
    NumberLocale comma{','};
    MomentsDialogState s = PrepareMomentsDialog(d.input, d.qz, d.results, TextLine, comma);
    // The locale changes only the separator; the digits and the rounding match the full-stop
    // output.
    EXPECT_EQ(s.rows[0].spanText, "-3,038");
    EXPECT_EQ(s.coeff2Text, "-0,0833");
    RecordingUserInterface ui;
    ASSERT_TRUE(RunMomentsDialog(d.input, d.qz, d.section, TextLine, d.results, ui, comma).ok());
    EXPECT_FALSE(d.results.MomentsEdited[1]);
    EXPECT_NEAR(d.results.Scheme[1].MomentSpan, -3.038f, kTol);
    EXPECT_EQ(d.results.FlangeCoeff2, -0.0833f);

    // The same confirmation without a window (full stop) gives the same record.
    TwoSpanDesign batch;
    RecordingUserInterface ui2;
    ASSERT_TRUE(RunMomentsDialog(batch.input, batch.qz, batch.section, TextLine, batch.results, ui2).ok());
    EXPECT_EQ(batch.results, d.results);
}

TEST(MomentsAndActions, ConfirmedDialogLeadsToActionsAndSupportDefaults) {
    TwoSpanDesign d;
    d.input.axialForce[1] = d.input.axialForce[2] = -10;
    RecordingUserInterface ui;
    ASSERT_TRUE(ConfirmMomentsAndFormActions(d.input, d.qz, d.section, TextLine, d.results, ui).ok());
    // The factor is 0.1 plus 0.8 times the ratio of the span moment to the end moment: 0.1 + 0.8 ·
    // 3.038 / 5.4 ≈ 0.550.
    EXPECT_NEAR(d.results.Scheme[1].EquivalentMomentFactor, 0.1f + 0.8f * 3.038f / 5.4f, kTol);
    // Moments are scaled by 1e6 and the axial force by 1000, so -10 becomes -10000.
    EXPECT_NEAR(d.results.Check[1].MxEd, -3.038e6f, 1.0f);
    EXPECT_NEAR(d.results.Check[2].MxEd, 5.4e6f, 1.0f);
    EXPECT_EQ(d.results.Check[2].GoverningSupport, " 2");
    EXPECT_EQ(d.results.Check[1].NEd, -10000);
    // The reaction for check 2 is 1.25 · q · L = 1.25 · 1.2 · 6 = 9.
    EXPECT_NEAR(d.results.Scheme[2].SupportReaction, 1.25f * 1.2f * 6, kTol);
}

TEST(MomentsAndActions, SupportMomentsTypedAsZeroStopTheRun) {
    TwoSpanDesign d;
    RecordingUserInterface ui;
    ui.onMoments = [](MomentsDialogState& st) { st.rows[0].endText = "0"; };
    const Step confirmed = ConfirmMomentsAndFormActions(d.input, d.qz, d.section, TextLine, d.results, ui);
    // A support moment typed as 0 on the continuous beam stops the run with an error for scheme 1;
    // the message travels in the returned step and is not shown through ui.
    ASSERT_TRUE(confirmed.stopped());
    EXPECT_EQ(confirmed.stop().message, (Message{"Momenty My - rozkład wg B\r\nTo jest wykres typu C a nie B!",
                                                 MessageIcon::Error, "Schemat nr 1"}));
    EXPECT_TRUE(ui.messages.empty());
    // The edit is recorded before the stop, but no actions are formed.
    EXPECT_TRUE(d.results.MomentsEdited[1]);
    EXPECT_EQ(d.results.Check[1].MxEd, 0);  // no actions formed
}

}  // namespace

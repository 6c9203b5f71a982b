/*
 * Tests that ShowDesignInput turns a DesignInput into the main window's box texts and control
 * states, formatting each number with its box's pattern and the locale's decimal separator. They
 * also check that the reading chain (RefreshInput, AcceptInput, ReadLoads, then TakeComputeFields)
 * gives the design back when run on those texts in that order. DesignWithEveryFieldShown gives
 * each shown field a value whose formatting can be seen. The round-trip test compares whole
 * designs after allowing for values the patterns round. The last test starts from the shipped
 * configuration files instead.
 */
#include "input/MainWindowTexts.h"

#include <cmath>

#include <gtest/gtest.h>

#include "input/AcceptChecks.h"
#include "input/ComputeRequest.h"
#include "input/SettingsFiles.h"
#include "input/SteelTable.h"
#include "input/tests/AcceptTestDesign.h"
#include "testing/RecordingUserInterface.h"

namespace {

// Tolerance for float values that pass through text and back, such as the rounded load and the
// angle derived from the slope.
constexpr Real kTolerance = 1e-5f;

DesignInput DesignWithEveryFieldShown() {
    DesignInput d = AcceptTestDesign();
    d.thickness = 1.25f;
    d.innerRadius = 2.5f;
    d.dimH = 1200.0f;
    d.dimD = 30.0f;
    d.dimE = 12.5f;
    d.dimF = 8.0f;
    d.bendAngle = 90.0f;
    d.radii[2] = 4.75f;
    d.loadCaseCount = 2;
    d.gravityLoad[3] = d.gravityLoad[4] = 2.345f;
    d.suctionLoad[3] = d.suctionLoad[4] = 0.5f;
    d.axialForce[3] = d.axialForce[4] = -15.0f;
    d.muY = 0.85f;
    d.bracingCount = 1;
    d.bracingSpacing = 3000;
    // A seven-digit width exercises the "# ### ###" grouping of Text4(7).
    d.roofWidth = 1234567.0f;
    d.roofSlope = 12.5f;
    d.checkSupport = true;
    d.supportType = 0;
    // The test expects optBezp 1 for this mode.
    d.stressLimitMode = 2;
    d.firstPageNumber = 3;
    return d;
}

}  // namespace

// Each row pairs a box's text under '.' and ',' with the expected strings, and its label carries
// the pattern the box uses. Texts without a fraction, such as 1500 or the grouped 1 234 567, are
// the same under both locales, since only the decimal mark changes. Rows such as Text4(6), Text13
// or Text16 check values that come from AcceptTestDesign.
TEST(main_window_texts, each_box_shows_its_format_with_the_locale_separator) {
    const DesignInput d = DesignWithEveryFieldShown();
    const MainWindowTexts dot = ShowDesignInput(d, {'.'});
    const MainWindowTexts comma = ShowDesignInput(d, {','});
    struct Row {
        const char* box;
        std::string dotText, commaText;
        const char* expectedDot;
        const char* expectedComma;
    };
    const Row rows[] = {
        {"Text1", dot.Text1, comma.Text1, "2", "2"},
        {"Text2 thickness ##0.0#", dot.Text2, comma.Text2, "1.25", "1,25"},
        {"Text3(0) radius ##0.0", dot.Text3[0], comma.Text3[0], "2.5", "2,5"},
        {"Text3(2) radius ####0.0#", dot.Text3[2], comma.Text3[2], "4.75", "4,75"},
        {"Text3(6) purlin spacing ######", dot.Text3[6], comma.Text3[6], "1500", "1500"},
        {"Text4(0) h ###0.0", dot.Text4[0], comma.Text4[0], "1200.0", "1200,0"},
        {"Text4(3) E ##0.0", dot.Text4[3], comma.Text4[3], "12.5", "12,5"},
        {"Text4(6) c ##0.0", dot.Text4[6], comma.Text4[6], "20.0", "20,0"},
        {"Text4(7) roof width # ### ###", dot.Text4[7], comma.Text4[7], "1 234 567", "1 234 567"},
        {"Text4(8) fastener spacing", dot.Text4[8], comma.Text4[8], "300", "300"},
        {"Text4(9) sheet inertia # ### ###", dot.Text4[9], comma.Text4[9], "40", "40"},
        {"Text4(10) slope ##0.00", dot.Text4[10], comma.Text4[10], "12.50", "12,50"},
        {"Text5(1) N of case 2", dot.Text5[1], comma.Text5[1], "-15.00", "-15,00"},
        {"Text6(1) q_gr of case 2", dot.Text6[1], comma.Text6[1], "2.35", "2,35"},
        {"Text6(4) q_ss of case 2", dot.Text6[4], comma.Text6[4], "0.50", "0,50"},
        {"Text10 length ####0", dot.Text10, comma.Text10, "6000", "6000"},
        {"Text11 mu 0.000", dot.Text11, comma.Text11, "0.850", "0,850"},
        {"Text12 bracing spacing", dot.Text12, comma.Text12, "3000", "3000"},
        {"Text13 rib height ###.0", dot.Text13, comma.Text13, "55.0", "55,0"},
        {"Text14 bend angle ##0.0", dot.Text14, comma.Text14, "90.0", "90,0"},
        {"Text16 sheet ##0.00", dot.Text16, comma.Text16, "0.75", "0,75"},
        {"txtNr_strony", dot.txtNr_strony, comma.txtNr_strony, "3", "3"},
    };
    for (const Row& row : rows) {
        // Names the box, so a failing expectation says which row failed.
        SCOPED_TRACE(row.box);
        EXPECT_EQ(row.dotText, row.expectedDot);
        EXPECT_EQ(row.commaText, row.expectedComma);
    }
    // chkSpraw_podp is set here for supportType 0 with checkSupport true; cmbStal and the project
    // name come from AcceptTestDesign.
    EXPECT_TRUE(dot.chkSpraw_podp);
    EXPECT_EQ(dot.optBezp, 1);
    EXPECT_EQ(dot.cmbStal, 23);
    EXPECT_EQ(dot.txtNaz_proj[1], "Płatew dachowa P1");
}

TEST(main_window_texts, support_check_box_is_clear_for_a_support_through_the_web) {
    DesignInput d = DesignWithEveryFieldShown();
    // Only supportType differs from the design above, so the clear box is due to supportType 1
    // alone, even with checkSupport still true.
    d.supportType = 1;
    EXPECT_FALSE(ShowDesignInput(d, {}).chkSpraw_podp);
}

// What the batch runner does: show the design, refresh, accept, read the
// loads. Under either locale the design comes back as it was.
TEST(main_window_texts, reading_the_shown_design_back_reproduces_it) {
    for (char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        const DesignInput original = DesignWithEveryFieldShown();
        // read starts as a copy, so fields the window never shows stay equal and the final
        // whole-struct comparison tests only what went through the texts.
        DesignInput read = original;
        MainWindowTexts texts = ShowDesignInput(original, {separator});
        RecordingUserInterface ui;
        // The second member is a path; it is left empty here, while the last test gives it the
        // shipped steel table file.
        InputEnvironment env{{separator}, {}};
        // ASSERT stops at the first failing step, because each later step reads what the earlier
        // ones stored.
        ASSERT_TRUE(RefreshInput(texts, read, env.locale, ui).ok());
        ASSERT_TRUE(AcceptInput(texts, read, env, ui).ok());
        ASSERT_TRUE(ReadLoads(texts, read, env.locale, ui).ok());
        ASSERT_TRUE(TakeComputeFields(texts, read, env.locale).ok());
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_TRUE(ui.questions.empty());

        // Values the formats round: q_gr 2.345 is shown as 2.35.
        DesignInput expected = original;
        expected.gravityLoad[3] = expected.gravityLoad[4] = 2.35f;
        // roofAngle has no box; the chain derives it from the slope, here atan(12.5 / 100) ≈
        // 0.1244 radians.
        expected.roofAngle = std::atan(original.roofSlope / 100.0f);
        EXPECT_NEAR(read.gravityLoad[4], 2.35f, kTolerance);
        // Once the rounded and derived fields have been checked within tolerance, they are
        // overwritten with the expected values so EXPECT_EQ compares every other field exactly.
        read.gravityLoad[3] = read.gravityLoad[4] = 2.35f;
        EXPECT_NEAR(read.roofAngle, expected.roofAngle, kTolerance);
        read.roofAngle = expected.roofAngle;
        EXPECT_EQ(read, expected);
    }
}

// The shipped example design, as the program starts with it, passes every
// reading step without a single message, and showing it again changes nothing.
TEST(main_window_texts, shipped_design_reads_back_without_a_message) {
    // ORDU_DATA_DIR names the folder of the shipped data files.
    const std::filesystem::path data(ORDU_DATA_DIR);
    DesignInput design;
    RecordingUserInterface ui;
    ASSERT_TRUE(ReadKmCfg(data / "Km.cfg", design, ui).ok);
    ASSERT_TRUE(ReadT2Cfg(data / "T2.cfg", design).ok);
    // Keeps the design as the files gave it, before it goes through the window.
    const DesignInput started = design;
    MainWindowTexts texts = ShowDesignInput(design, {});
    // Default locale, plus the shipped steel table file that AcceptInput reads through env.
    const InputEnvironment env{{}, data / "Istal.txt"};
    ASSERT_TRUE(RefreshInput(texts, design, env.locale, ui).ok());
    ASSERT_TRUE(AcceptInput(texts, design, env, ui).ok());
    ASSERT_TRUE(ReadLoads(texts, design, env.locale, ui).ok());
    EXPECT_TRUE(ui.messages.empty());
    // Compares window texts rather than designs, so only changes the formats would show count.
    EXPECT_EQ(ShowDesignInput(design, {}), ShowDesignInput(started, {}));
    // After acceptance, the steel name matches the steel table entry text for the chosen grade.
    EXPECT_EQ(design.steelName, SteelEntryText(design.steelGrade));
}

#include "input/AcceptChecks.h"

#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "input/SteelTable.h"
#include "input/tests/AcceptTestDesign.h"
#include "testing/RecordingUserInterface.h"

namespace {

constexpr Real kTolerance = 1e-5f;

// The check messages (caption "UWAGA:") in the order shown; parser notices
// are left out.
std::vector<std::string> CheckTexts(const RecordingUserInterface& ui) {
    std::vector<std::string> texts;
    for (const Message& m : ui.messages)
        if (m.caption == kCheckCaption) texts.push_back(m.text);
    return texts;
}

class accept_checks : public ::testing::Test {
protected:
    DesignInput input = AcceptTestDesign();
    MainWindowTexts texts = ShowDesignInput(input, {});
    InputEnvironment env;
    RecordingUserInterface ui;

    // As the window's Accept: a stop is told once the step ended.
    Step accept() {
        Step accepted = AcceptInput(texts, input, env, ui);
        TellStop(ui, accepted);
        return accepted;
    }
};

}  // namespace

TEST_F(accept_checks, the_test_design_passes_silently) {
    EXPECT_TRUE(accept().ok());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(accept_checks, section_proportions_by_shape) {
    struct Row {
        const char* label;
        ShapeCode shape;
        const char *b, *c, *d, *angle, *r;
        bool supportChecked;
        std::vector<std::string> expected;
    };
    const std::string a = kCondition52aText, b = kCondition52bText, rt = kConditionRtText;
    const Row rows[] = {
        {"channel c/b = 0.2 is inside", ShapeCode::LippedChannel, "70", "14", "0", "0", "3", false, {}},
        {"channel c/b just below 0.2", ShapeCode::LippedChannel, "70", "13.9", "0", "0", "3", false, {a}},
        {"channel c/b = 0.6 is inside", ShapeCode::LippedChannel, "70", "42", "0", "0", "3", false, {}},
        {"channel c/b just above 0.6", ShapeCode::LippedChannel, "70", "42.1", "0", "0", "3", false, {a}},
        {"sigma uses c/b too", ShapeCode::Sigma, "70", "13.9", "0", "0", "3", false, {a}},
        {"C+ D/b = 0.2 and c/b = 0.2", ShapeCode::DoubleLipChannel, "70", "14", "14", "0", "3", false, {}},
        {"C+ D/b below 0.2", ShapeCode::DoubleLipChannel, "70", "14", "13.9", "0", "3", false, {a}},
        {"C+ c/b = 0.1 is inside", ShapeCode::DoubleLipChannel, "70", "7", "20", "0", "3", false, {}},
        {"C+ c/b below 0.1", ShapeCode::DoubleLipChannel, "70", "6.9", "20", "0", "3", false, {b}},
        {"C+ c/b = 0.3 at 45 degrees", ShapeCode::DoubleLipChannel, "70", "21", "40", "45", "3", false, {}},
        {"C+ c/b above 0.3", ShapeCode::DoubleLipChannel, "70", "21.1", "40", "45", "3", false, {b}},
        {"C+ both fail, 5.2.a first", ShapeCode::DoubleLipChannel, "70", "25", "10", "0", "3", false, {a, b}},
        {"Z takes the wider lower flange", ShapeCode::LippedZ, "60", "15", "80", "0", "3", false, {a}},
        {"Z with the upper flange wider", ShapeCode::LippedZ, "75", "15", "60", "0", "3", false, {}},
        {"Z lip bent at 45 degrees", ShapeCode::LippedZ, "70", "20", "60", "45", "3", false, {}},
        {"r/t = 6 is inside", ShapeCode::LippedChannel, "70", "20", "0", "0", "12", true, {}},
        {"r/t above 6", ShapeCode::LippedChannel, "70", "20", "0", "0", "12.1", true, {rt}},
        // (a radius still small enough to leave the 20 mm lip a straight part)
        {"r/t unchecked without the support check", ShapeCode::LippedChannel, "70", "20", "0", "0", "12.1", false, {}},
        {"5.2.a and r/t both shown", ShapeCode::LippedChannel, "70", "50", "0", "0", "20", true, {a, rt}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        input = AcceptTestDesign();
        input.shapeCode = row.shape;
        texts = ShowDesignInput(input, {});
        texts.Text4[1] = row.b;
        texts.Text4[6] = row.c;
        texts.Text4[2] = row.d;
        texts.Text14 = row.angle;
        texts.Text3[0] = row.r;
        texts.chkSpraw_podp = row.supportChecked;
        ui.messages.clear();
        const Step outcome = accept();
        EXPECT_EQ(CheckTexts(ui), row.expected);
        EXPECT_EQ(outcome.ok(), row.expected.empty());
        for (const Message& m : ui.messages) EXPECT_EQ(m.icon, MessageIcon::Error);
    }
}

TEST_F(accept_checks, a_stop_keeps_the_fields_read_before_it_and_no_later_ones) {
    texts.Text4[6] = "13";   // fails 5.2.a
    texts.Text2 = "2,5";     // read before the stop
    texts.Text3[1] = "7";    // radii come after it
    texts.Text10 = "5000";   // element length too
    texts.Text4[10] = "30";  // sheeting too
    EXPECT_FALSE(accept().ok());
    EXPECT_NEAR(input.thickness, 2.5f, kTolerance);
    EXPECT_NEAR(input.dimC, 13.0f, kTolerance);
    EXPECT_NEAR(input.radii[1], 3.0f, kTolerance);
    EXPECT_EQ(input.elementLength, 6000);
    EXPECT_NEAR(input.roofSlope, 10.0f, kTolerance);
}

TEST_F(accept_checks, an_empty_width_gives_the_notice_and_then_fails_5_2_a) {
    texts.Text4[1] = "";
    EXPECT_FALSE(accept().ok());
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0], (Message{"Puste pole - Przyjęto wartość ZERO", MessageIcon::Warning, "UWAGA"}));
    EXPECT_EQ(ui.messages[1], (Message{kCondition52aText, MessageIcon::Error, "UWAGA:"}));
}

TEST_F(accept_checks, values_the_section_step_cannot_use_are_refused) {
    struct Row {
        const char* label;
        std::function<void(MainWindowTexts&, DesignInput&)> change;
        const char* expected;
    };
    const Row rows[] = {
        {"zero thickness", [](MainWindowTexts& t, DesignInput&) { t.Text2 = "0"; }, kThicknessPositiveText},
        {"zero height", [](MainWindowTexts& t, DesignInput&) { t.Text4[0] = "0"; }, kOuterDimensionsPositiveText},
        {"negative radius", [](MainWindowTexts& t, DesignInput&) { t.Text3[0] = "-1"; }, kRadiusNegativeText},
        {"negative separate radius",
         [](MainWindowTexts& t, DesignInput& d) {
             d.allRadiiEqual = 0;
             t.Text3[1] = "-2";
         },
         kRadiusNegativeText},
        {"zero length", [](MainWindowTexts& t, DesignInput&) { t.Text10 = "0"; }, kElementLengthPositiveText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        input = AcceptTestDesign();
        texts = ShowDesignInput(input, {});
        row.change(texts, input);
        ui.messages.clear();
        EXPECT_FALSE(accept().ok());
        EXPECT_EQ(CheckTexts(ui), std::vector<std::string>{row.expected});
    }
}

TEST_F(accept_checks, bracing_spacing_against_the_length) {
    struct Row {
        const char* label;
        std::int16_t braces;
        const char* spacing;
        bool answer;  // to the uneven-spacing question
        bool asked;
        std::vector<std::string> expected;
    };
    const std::string tooSmall = kBracingTooSmallText, exceeds = kBracingExceedsLengthText;
    const Row rows[] = {
        {"one brace at mid-span", 1, "3000", true, false, {}},
        {"one brace 1 mm past mid-span, confirmed", 1, "3001", true, true, {}},
        {"one brace 1 mm past mid-span, cancelled", 1, "3001", false, true, {}},
        {"one brace 1 mm short of mid-span", 1, "2999", true, false, {tooSmall}},
        {"spacing equal to the length", 1, "6000", true, true, {}},
        {"spacing beyond the length", 1, "6001", true, false, {exceeds}},
        {"two braces at thirds", 2, "2000", true, false, {}},
        {"two braces 1 mm too far apart", 2, "2001", true, true, {}},
        {"two braces 1 mm too close", 2, "1999", true, false, {tooSmall}},
        {"no braces: a broken spacing box is ignored", 0, "abc", true, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        input = AcceptTestDesign();
        input.bracingCount = row.braces;
        texts = ShowDesignInput(input, {});
        texts.Text12 = row.spacing;
        ui.messages.clear();
        ui.questions.clear();
        ui.okCancelAnswers = {row.answer};
        const Step outcome = accept();
        EXPECT_EQ(CheckTexts(ui), row.expected);
        EXPECT_EQ(!ui.questions.empty(), row.asked);
        if (row.asked) {
            EXPECT_EQ(ui.questions[0], (Message{kUnevenBracingQuestion, MessageIcon::Warning, "UWAGA:"}));
        }
        const bool passes = row.expected.empty() && (!row.asked || row.answer);
        EXPECT_EQ(outcome.ok(), passes);
    }
}

TEST_F(accept_checks, integer_boxes_that_are_not_integers_stop_with_the_field_named) {
    input.bracingCount = 1;
    texts.Text12 = "3000";
    texts.Text10 = "6000 mm";
    EXPECT_FALSE(accept().ok());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Pole „Długość elementu”: podany ciąg znaków nie tworzy liczby całkowitej");
    EXPECT_EQ(input.elementLength, 6000);

    ui.messages.clear();
    texts.Text10 = "5999,5";  // a half goes to the even neighbour
    texts.Text12 = "3000";
    EXPECT_TRUE(accept().ok());
    EXPECT_EQ(input.elementLength, 6000);
}

TEST_F(accept_checks, sheeting_fields_and_roof_angle_are_taken_last) {
    texts.Text4[7] = "15 000";
    texts.Text4[9] = "1 234";
    texts.Text4[10] = "25";
    texts.Text16 = "0,88";
    EXPECT_TRUE(accept().ok());
    EXPECT_NEAR(input.roofWidth, 15000.0f, kTolerance);
    EXPECT_NEAR(input.sheetInertia, 1234.0f, kTolerance);
    EXPECT_NEAR(input.sheetThickness, 0.88f, kTolerance);
    EXPECT_NEAR(input.roofAngle, std::atan(0.25f), kTolerance);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(accept_checks, user_steel_opens_its_dialog_in_the_steel_step) {
    ScratchFolder folder;
    env.userSteelFile = folder.path() / "Istal.txt";
    texts.cmbStal = UserSteelGrade - 1;
    ui.userSteelAnswer = false;
    texts.Text10 = "5000";
    EXPECT_FALSE(accept().ok());
    EXPECT_EQ(ui.userSteelCalls, 1);
    EXPECT_EQ(input.steelGrade, UserSteelGrade);
    EXPECT_EQ(input.elementLength, 6000);  // the step after the steel did not run
}

class refresh_input : public ::testing::Test {
protected:
    DesignInput input = AcceptTestDesign();
    MainWindowTexts texts = ShowDesignInput(input, {});
    RecordingUserInterface ui;

    bool refresh() { return RefreshInput(texts, input, {}, ui).ok(); }
};

TEST_F(refresh_input, load_case_count_is_clamped_to_three_and_refused_below_one) {
    struct Row {
        const char* typed;
        std::int16_t count;
        const char* shown;
        bool read;
    };
    const Row rows[] = {
        {"2", 2, "2", true},  {"5", 3, "3", true},    {"3,4", 3, "3,4", true},
        {"0", 1, "0", false}, {"-2", 1, "-2", false}, {"dwa", 1, "dwa", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        input.loadCaseCount = 1;
        texts.Text1 = row.typed;
        ui.messages.clear();
        EXPECT_EQ(refresh(), row.read);
        EXPECT_EQ(input.loadCaseCount, row.count);
        EXPECT_EQ(texts.Text1, row.shown);
        EXPECT_EQ(ui.messages.empty(), row.read);
    }
    texts.Text1 = "0";
    ui.messages.clear();
    const Step refused = RefreshInput(texts, input, {}, ui);
    const Message told{kLoadCaseCountBelowOneText, MessageIcon::Error, "UWAGA:"};
    EXPECT_EQ(ui.messages, std::vector<Message>{told});
    // The refusal was told where it arose; the stop stands for it and is not
    // told a second time.
    ASSERT_TRUE(refused.stopped());
    EXPECT_EQ(refused.stop(), Stop::Shown(told));
    TellStop(ui, refused);
    EXPECT_EQ(ui.messages.size(), 1u);
}

// Several refused boxes: each is told in reading order, among the notices of
// the boxes read after it; the step's stop is the last refusal.
TEST_F(refresh_input, reads_on_after_a_refusal_and_stops_on_the_last) {
    texts.Text1 = "0";
    texts.Text10 = "dużo";
    texts.Text11 = "1,0x";
    const Step refused = RefreshInput(texts, input, {}, ui);
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text, kLoadCaseCountBelowOneText);
    EXPECT_EQ(ui.messages[1], ConvertInteger16("dużo", kElementLengthLabel).message);
    EXPECT_NE(ui.messages[2].text.find("nie tworzy liczby"), std::string::npos) << ui.messages[2].text;
    ASSERT_TRUE(refused.stopped());
    EXPECT_EQ(refused.stop(), Stop::Shown(ui.messages[1]));
}

TEST_F(refresh_input, spacing_beyond_the_length_is_fitted_with_a_notice) {
    input.bracingCount = 1;
    texts.Text10 = "5000";
    texts.Text12 = "6000";
    EXPECT_TRUE(refresh());
    EXPECT_EQ(input.elementLength, 5000);
    EXPECT_EQ(input.lengthSpare, 5000);
    EXPECT_EQ(input.bracingSpacing, 5000);
    EXPECT_EQ(texts.Text12, "5000");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], (Message{kBracingFittedText, MessageIcon::None, "Stężenia"}));

    ui.messages.clear();
    input.bracingCount = 0;
    texts.Text12 = "9000";
    EXPECT_TRUE(refresh());
    EXPECT_EQ(input.bracingSpacing, 9000);  // kept as typed: no braces, no fitting
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(refresh_input, reads_check_boxes_sheeting_fastener_spacing_and_roof_angle) {
    texts.Text4[8] = "299,9";
    texts.Text4[10] = "100";
    texts.Text11 = "0,8";
    texts.chkPokaz = true;
    texts.chkSpraw_podp = true;
    EXPECT_TRUE(refresh());
    EXPECT_TRUE(input.checkSupport);
    EXPECT_EQ(input.fastenerSpacing, 299);
    EXPECT_NEAR(input.roofAngle, std::atan(1.0f), kTolerance);
    EXPECT_NEAR(input.muY, 0.8f, kTolerance);
    EXPECT_EQ(input.showIntermediate, 1);

    texts.Text4[8] = "-0.5";  // truncation towards minus infinity
    EXPECT_TRUE(refresh());
    EXPECT_EQ(input.fastenerSpacing, -1);
    texts.Text4[8] = "40000";
    EXPECT_FALSE(refresh());
    EXPECT_EQ(input.fastenerSpacing, -1);
}

TEST(bracing_spacing_box, a_spacing_not_below_the_length_becomes_the_length) {
    struct Row {
        const char* typed;
        std::int16_t spacing;
        const char* shown;
        const char* message;  // nullptr: none
    };
    const Row rows[] = {
        {"3000", 3000, "3000", nullptr},
        {"5999", 5999, "5999", nullptr},
        {"6000", 6000, "6000", "6000mm to za duży rozstaw stężeń dla podanej długości elementu!"},
        {"7500", 6000, "6000", "7500mm to za duży rozstaw stężeń dla podanej długości elementu!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        DesignInput input = AcceptTestDesign();
        MainWindowTexts texts = ShowDesignInput(input, {});
        RecordingUserInterface ui;
        texts.Text12 = row.typed;
        TakeBracingSpacingBox(texts, input, {}, ui);
        EXPECT_EQ(input.bracingSpacing, row.spacing);
        EXPECT_EQ(texts.Text12, row.shown);
        if (row.message) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0], (Message{row.message, MessageIcon::Error, "Stężenia"}));
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

TEST(load_case_count_box, count_above_three_becomes_three_and_below_one_is_refused) {
    DesignInput input = AcceptTestDesign();
    input.loadCaseCount = 2;
    MainWindowTexts texts = ShowDesignInput(input, {});
    RecordingUserInterface ui;
    texts.Text1 = "5";
    TakeLoadCaseCountBox(texts, input, {}, ui);
    EXPECT_EQ(input.loadCaseCount, 3);
    EXPECT_EQ(texts.Text1, "3");
    texts.Text1 = "0";
    TakeLoadCaseCountBox(texts, input, {}, ui);
    EXPECT_EQ(input.loadCaseCount, 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kLoadCaseCountBelowOneText);
}

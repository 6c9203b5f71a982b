/*
 * Checks how the Compute command turns the main window's texts into DesignInput fields and the
 * normal roof loads. Each test shows an accepted design in the texts, changes boxes or stored
 * fields, and calls a reader. ReadLoads, RefreshInput, TakeComputeFields and ReadComputeRequest
 * each return an Outcome holding either a value or a Stop with its message. The tests check the
 * returned loads, the values written back into the input, and that the readers add nothing to the
 * RecordingUserInterface, since TellStop reports the stop.
 */
#include "input/ComputeRequest.h"

#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "input/AcceptChecks.h"
#include "input/tests/AcceptTestDesign.h"
#include "testing/RecordingUserInterface.h"

namespace {

// Loads are parsed into single-precision Real, so exact equality would fail on values such as 0.8.
constexpr Real kLoadTolerance = 1e-6f;  // kN/m

class load_reading : public ::testing::Test {
protected:
    DesignInput input = AcceptTestDesign();
    // The texts start as a faithful display of the input, so an unchanged read reproduces the
    // design, and a test may edit either side.
    MainWindowTexts texts = ShowDesignInput(input, {});
    RecordingUserInterface ui;

    Outcome<NormalLoads> read() { return ReadLoads(texts, input, {}, ui); }
};

}  // namespace

// Load case k fills positions 2k-1 and 2k. With a roof angle of atan 0.1, cos is about 0.99504, so
// case 1 gives q_z = 0.6 - 1.5 * 0.99504, about -0.8926.
TEST_F(load_reading, every_value_is_stored_at_both_check_positions_and_forms_q_z) {
    input.loadCaseCount = 3;
    input.roofAngle = std::atan(0.1f);
    // Text6 holds the gravity loads of cases 1 to 3, then their suctions. A comma is accepted as
    // the decimal separator.
    texts.Text6 = {"1.5", "0,8", "0", "0.6", "1.2", "0,25"};
    texts.Text5 = {"0", "-12.5", "4"};
    const Outcome<NormalLoads> reading = read();
    ASSERT_TRUE(reading.ok());
    EXPECT_TRUE(ui.messages.empty());
    const Real gravity[] = {1.5f, 0.8f, 0.0f}, suction[] = {0.6f, 1.2f, 0.25f}, axial[] = {0.0f, -12.5f, 4.0f};
    const Real cosine = std::cos(std::atan(0.1f));
    for (int k = 1; k <= 3; ++k) {
        for (int j : {2 * k - 1, 2 * k}) {
            SCOPED_TRACE(j);
            EXPECT_NEAR(input.gravityLoad[j], gravity[k - 1], kLoadTolerance);
            EXPECT_NEAR(input.suctionLoad[j], suction[k - 1], kLoadTolerance);
            EXPECT_NEAR(input.axialForce[j], axial[k - 1], kLoadTolerance);
            EXPECT_NEAR(reading.value()[j], suction[k - 1] - gravity[k - 1] * cosine, kLoadTolerance);
        }
    }
}

TEST_F(load_reading, positions_of_unused_load_cases_have_no_normal_load) {
    input.loadCaseCount = 1;
    input.gravityLoad.fill(2.0f);
    const Outcome<NormalLoads> reading = read();
    ASSERT_TRUE(reading.ok());
    // Only the positions of case 1, 1 and 2, carry a normal load when one case is in use.
    for (int j = 3; j <= 6; ++j) EXPECT_EQ(reading.value()[j], 0.0f);
    EXPECT_EQ(input.gravityLoad[3], 2.0f);  // hidden boxes are not read
}

// Reading goes case by case: all of case 1, then case 2's gravity, which is refused. The caption
// names the case.
TEST_F(load_reading, negative_gravity_stops_at_its_case_before_its_other_loads) {
    input.loadCaseCount = 3;
    texts.Text6 = {"1.0", "-0.1", "1.0", "0.2", "0.3", "0.4"};
    texts.Text5 = {"-5", "-6", "-7"};
    const Outcome<NormalLoads> reading = read();
    ASSERT_TRUE(reading.stopped());
    EXPECT_EQ(reading.stop(),
              Stop{(Message{"Obciążenie grawitacyjne nie może być ujemne!", MessageIcon::Error, "UWAGA: Schemat 2"})});
    EXPECT_TRUE(ui.messages.empty());                          // the shell tells the stop
    EXPECT_NEAR(input.axialForce[2], -5.0f, kLoadTolerance);   // case 1 read
    EXPECT_NEAR(input.gravityLoad[4], -0.1f, kLoadTolerance);  // the failing value stays
    EXPECT_NEAR(input.suctionLoad[3], 0.6f, kLoadTolerance);   // case 2 q_ss not read
    EXPECT_NEAR(input.gravityLoad[5], 1.5f, kLoadTolerance);   // case 3 not read
}

// Sheets thinner than 0.66 mm are refused, and 0.659 fails too. Slopes from 0 to 100 % are
// accepted. The values are set on the input, not typed, so ReadLoads checks the stored fields.
TEST_F(load_reading, sheet_thickness_and_roof_slope_limits) {
    struct Row {
        Real sheetThickness;
        Real roofSlope;
        const char* message;  // nullptr: accepted
    };
    const Row rows[] = {
        {0.66f, 10.0f, nullptr},         {0.65f, 10.0f, kSheetTooThinText}, {0.659f, 10.0f, kSheetTooThinText},
        {0.75f, 100.0f, nullptr},        {0.75f, 100.01f, kRoofSlopeText},  {0.75f, 0.0f, nullptr},
        {0.75f, -0.01f, kRoofSlopeText}, {0.5f, 150.0f, kSheetTooThinText},  // thickness is checked first
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.sheetThickness << " mm, " << row.roofSlope << " %");
        input.sheetThickness = row.sheetThickness;
        input.roofSlope = row.roofSlope;
        const Outcome<NormalLoads> reading = read();
        EXPECT_EQ(reading.ok(), row.message == nullptr);
        if (row.message) {
            ASSERT_TRUE(reading.stopped());
            EXPECT_EQ(reading.stop().message, (Message{row.message, MessageIcon::Error, "UWAGA: Dach"}));
        }
        EXPECT_TRUE(ui.messages.empty());
    }
}

// Text16 is the sheet thickness and Text4[10] the roof slope. "0,66" must land on the accepted
// side of the limit and "0.65" on the refused side, so the refresh must not round either across
// 0.66.
TEST_F(load_reading, typed_roof_limits_pass_through_the_refresh_as_the_user_typed_them) {
    texts.Text16 = "0,66";
    texts.Text4[10] = "100";
    ASSERT_TRUE(RefreshInput(texts, input, {}, ui).ok());
    EXPECT_TRUE(read().ok());
    texts.Text16 = "0.65";
    ASSERT_TRUE(RefreshInput(texts, input, {}, ui).ok());
    EXPECT_TRUE(read().stopped());
}

// A count below one is stored directly here. ReadLoads must refuse it on its own rather than rely
// on RefreshInput.
TEST_F(load_reading, a_count_the_refresh_could_not_correct_is_refused) {
    input.loadCaseCount = 0;
    const Outcome<NormalLoads> reading = read();
    ASSERT_TRUE(reading.stopped());
    EXPECT_EQ(reading.stop().message.text, kLoadCaseCountBelowOneText);
}

// optBezp 1 is stored as stressLimitMode 2. A page number that is not a whole number leaves the
// stored number unchanged.
TEST(compute_fields, headers_stability_option_and_first_page) {
    DesignInput input = AcceptTestDesign();
    MainWindowTexts texts = ShowDesignInput(input, {});
    texts.txtNaz_proj = {"Hala, segment A", "Płatew P2"};
    texts.optBezp = 1;
    texts.txtNr_strony = "7";
    EXPECT_TRUE(TakeComputeFields(texts, input, {}).ok());
    EXPECT_EQ(input.header1, "Hala, segment A");
    EXPECT_EQ(input.header2, "Płatew P2");
    EXPECT_EQ(input.stressLimitMode, 2);
    EXPECT_EQ(input.firstPageNumber, 7);

    texts.txtNr_strony = "siedem";
    const Step refused = TakeComputeFields(texts, input, {});
    EXPECT_EQ(input.firstPageNumber, 7);
    ASSERT_TRUE(refused.stopped());
    EXPECT_EQ(refused.stop().message.caption, "UWAGA:");
}

// The Compute command's reading in the window's order: header fields first,
// then the refresh, then the loads. Each stop ends the reading and is told by
// the shell (a refresh refusal was told where it arose).
TEST(compute_request, reads_in_order_and_stops_with_the_reason) {
    struct Row {
        const char* name;
        void (*type)(MainWindowTexts&);
        // An empty stop means the whole reading succeeds. A Stop::Shown is one already reported
        // where it arose.
        std::optional<Stop> stop;
    };
    const Row rows[] = {
        {"everything reads", [](MainWindowTexts&) {}, std::nullopt},
        {"page number not a whole number", [](MainWindowTexts& t) { t.txtNr_strony = "x"; },
         Stop{ConvertInteger16("x", kFirstPageNumberLabel).message}},
        {"load case count not a number", [](MainWindowTexts& t) { t.Text1 = "dwa"; },
         Stop::Shown(ConvertInteger16("dwa", kLoadCaseCountLabel).message)},
        {"negative gravity load", [](MainWindowTexts& t) { t.Text6[0] = "-1"; },
         Stop{{kNegativeGravityText, MessageIcon::Error, "UWAGA: Schemat 1"}}},
        {"roof too steep", [](MainWindowTexts& t) { t.Text4[10] = "120"; },
         Stop{{kRoofSlopeText, MessageIcon::Error, kRoofCaption}}},
        // A page number refused before the refresh: the refresh's refusal is never reached.
        {"page number before the load case count",
         [](MainWindowTexts& t) {
             t.txtNr_strony = "x";
             // The page number is read before the refresh, so its refusal wins over the unreadable
             // count.
             t.Text1 = "dwa";
         },
         Stop{ConvertInteger16("x", kFirstPageNumberLabel).message}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DesignInput input = AcceptTestDesign();
        MainWindowTexts texts = ShowDesignInput(input, {});
        row.type(texts);
        RecordingUserInterface ui;
        const Outcome<NormalLoads> read = ReadComputeRequest(texts, input, {}, ui);
        if (!row.stop) {
            ASSERT_TRUE(read.ok());
            // Loads returned by the reading must equal those recomputed from the stored input, so
            // the reading stores every value it uses.
            EXPECT_EQ(read.value(), NormalRoofLoads(input));
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_TRUE(read.stopped());
        EXPECT_EQ(read.stop(), *row.stop);
        TellStop(ui, read);
        // Whether the refresh or TellStop reports it, the user sees the stop's message exactly
        // once.
        EXPECT_EQ(ui.messages, std::vector<Message>{row.stop->message});
    }
}

// A sigma section cannot bear on its flange: the reading switches it to the web.
TEST(compute_request, a_sigma_section_bears_through_its_web) {
    DesignInput input = AcceptTestDesign();
    input.shapeCode = ShapeCode::Sigma;
    // Support type 0 bears through the flange and 1 through the web.
    input.supportType = 0;
    MainWindowTexts texts = ShowDesignInput(input, {});
    RecordingUserInterface ui;
    ASSERT_TRUE(ReadComputeRequest(texts, input, {}, ui).ok());
    EXPECT_EQ(input.supportType, 1);
}

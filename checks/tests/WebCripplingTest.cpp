#include "checks/WebCrippling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checks/DesignResults.h"
#include "input/DesignInput.h"
#include "testing/RecordingUserInterface.h"

namespace {

constexpr Real kRel = 2e-5f;  // relative tolerance of single-precision results

void ExpectRelative(Real actual, Real expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * kRel) << what;
}

// ---- The rule by hand (EN 1993-1-3 6.1.7.2) --------------------------------
// t 2, r 3 (r/t 1.5), h 200 (h_w 198), fyb 350: k = 350/228.

constexpr Real kK = 350.0f / 228;

TEST(WebCripplingRule, CategoryOneNearTheEnd) {
    const WebCripplingFactors f = ComputeWebCripplingFactors(198, 350, 3, 2, 50);
    EXPECT_EQ(f.WebCategory, 1);
    ExpectRelative(f.KFactor, kK, "k");
    ExpectRelative(f.K1, 1.33f - 0.33f * kK, "k1");
    ExpectRelative(f.K2, 0.925f, "k2 = 1.15 - 0.15 * 1.5");
    EXPECT_EQ(f.K3, 1);
    // k1 k2 (9.04 - 198/120) (1 + 0.01 * 50) * 2² * 350
    ExpectRelative(WebCripplingResistanceN(f, 198, 2, 350, 100), 11820.271f, "R category 1");
}

TEST(WebCripplingRule, CategoryTwoAwayFromTheEndBothBearingRules) {
    const WebCripplingFactors f = ComputeWebCripplingFactors(198, 350, 3, 2, 400);
    EXPECT_EQ(f.WebCategory, 2);
    ExpectRelative(f.K4, 1.22f - 0.22f * kK, "k4");
    ExpectRelative(f.K5, 0.97f, "k5 = 1.06 - 0.06 * 1.5");
    struct Case {
        Real s;
        Real R;
        const char* what;
    };
    const Case cases[] = {
        {100, 20542.062f, "s/t 50: (1 + 0.007 s/t)"},
        {120, 21607.206f, "s/t exactly 60 still takes (1 + 0.007 s/t)"},
        {150, 23965.739f, "s/t 75: (0.75 + 0.011 s/t)"},
    };
    for (const Case& c : cases) ExpectRelative(WebCripplingResistanceN(f, 198, 2, 350, c.s), c.R, c.what);
}

TEST(WebCripplingRule, CategoryLimitAndFactorBounds) {
    EXPECT_EQ(ComputeWebCripplingFactors(198, 350, 3, 2, 297).WebCategory, 1);  // c = 1.5 h_w
    EXPECT_EQ(ComputeWebCripplingFactors(198, 350, 3, 2, 297.1f).WebCategory, 2);
    struct Case {
        Real r;
        Real k2, k5;
        const char* what;
    };
    const Case cases[] = {
        {0, 1.0f, 1.0f, "r/t 0: both capped at 1"},
        {2, 1.0f, 1.0f, "r/t 1: both exactly 1"},
        {4, 0.85f, 0.94f, "r/t 2"},
        {12, 0.5f, 0.7f, "r/t 6: k2 raised to 0.5, k5 has no lower bound"},
        {16, 0.5f, 0.58f, "r/t 8"},
    };
    for (const Case& c : cases) {
        const WebCripplingFactors f = ComputeWebCripplingFactors(198, 350, c.r, 2, 50);
        ExpectRelative(f.K2, c.k2, c.what);
        ExpectRelative(f.K5, c.k5, c.what);
    }
}

// ---- The window ----------------------------------------------------------

DesignInput SupportInputDesign() {
    DesignInput in;
    in.shapeCode = ShapeCode::LippedChannel;
    in.dimH = 200;
    in.thickness = 2;
    in.innerRadius = 3;
    in.fyb = 350;
    in.loadCaseCount = 2;
    in.supportType = 0;
    in.checkSupport = true;
    for (int u = 1; u <= 6; ++u) {
        in.supports[u].SupportWidth = 100;
        in.supports[u].EndDistance = 50;
        in.supports[u].SupportSymbol = "old";
    }
    return in;
}

DesignResults SchemeDefaults() {
    DesignResults r;
    r.CheckCount = 4;
    for (int u = 1; u <= 4; ++u) {
        r.Scheme[u].SupportMoment = u % 2 == 1 ? 0 : -3.6f;
        r.Scheme[u].SupportReaction = 8.25f * static_cast<Real>(u);
    }
    return r;
}

const Message kErrorNoBearing{kNoBearingText, MessageIcon::Error, "Ordu: Uwaga!"};
const Message kErrorWidth{"Minimalna szerokość\r\npodparcia to 10 mm", MessageIcon::Error, "Ordu: Uwaga!"};
const Message kErrorEnd{"Minimalna odległość końca elementu\r\nod krawędzi podpory to 40 mm", MessageIcon::Error,
                        "Ordu: Uwaga!"};

TEST(SupportWindow, OpensWithTheTextsOfTheSupport) {
    DesignInput in = SupportInputDesign();
    in.supports[4].SupportWidth = 120.25f;
    in.supports[4].EndDistance = 1250;
    in.supports[4].SupportMoment = -3.6f;
    in.supports[4].SupportReaction = 16.5f;
    const SupportWindowState s = OpenSupportWindow(in, 4);
    EXPECT_EQ(s.checkNumber, 4);
    EXPECT_EQ(s.loadCase, 2);
    EXPECT_EQ(s.caption, "Podparcie - Schemat  2");
    EXPECT_EQ(s.symbol, "B 2");
    EXPECT_EQ(s.webHeight, "198.0 mm");
    EXPECT_EQ(s.width, "120.3");
    EXPECT_EQ(s.endDistance, "1250.0");
    EXPECT_EQ(s.moment, "-3.60");
    EXPECT_EQ(s.reaction, "16.50");
    EXPECT_EQ(OpenSupportWindow(in, 1).symbol, "A 1");
    EXPECT_EQ(OpenSupportWindow(in, 1).caption, "Podparcie - Schemat  1");
    EXPECT_EQ(OpenSupportWindow(in, 4, NumberLocale{','}).moment, "-3,60");
}

// One Next on typed texts: what is refused, with which message, and what is
// stored of the typing.
struct NextCase {
    const char* name;
    const char* width;
    const char* endDistance;
    const char* reaction;
    bool accepted;
    std::vector<Message> messages;
};

class SupportWindowNext : public testing::TestWithParam<NextCase> {};

TEST_P(SupportWindowNext, ValidatesAndStores) {
    const NextCase& c = GetParam();
    DesignInput in = SupportInputDesign();
    SupportCheckResults supports;
    supports[1].SupportChecked = true;  // from an earlier Next
    SupportWindowState s = OpenSupportWindow(in, 1);
    s.width = c.width;
    s.endDistance = c.endDistance;
    s.reaction = c.reaction;
    s.moment = "-2,5";
    s.symbol = "A1 lewa";
    RecordingUserInterface ui;
    const std::optional<SupportRefusal> refusal = ApplySupportWindowNext(s, in, supports, ui);
    EXPECT_EQ(!refusal, c.accepted);
    // The parser's notices are told as the boxes are read; the refusal is
    // the caller's to tell.
    std::vector<Message> told = ui.messages;
    if (refusal) told.push_back(SupportRefusalMessage(*refusal));
    EXPECT_EQ(told, c.messages);
    EXPECT_EQ(supports[1].SupportChecked, c.accepted);
    // Width, moment and reaction are always taken.
    EXPECT_EQ(in.supports[1].SupportMoment, -2.5f);
    EXPECT_EQ(in.supports[1].SupportWidth, ParseRealQuiet(c.width).value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SupportWindowNext,
    testing::Values(NextCase{"valid", "100", "50", "8.25", true, {}},
                    NextCase{"reaction_zero_passes", "100", "50", "0", true, {}},
                    NextCase{"reaction_below_zero", "100", "50", "-0.01", false, {kErrorNoBearing}},
                    NextCase{"width_10_passes", "10", "50", "1", true, {}},
                    NextCase{"width_9_9", "9.9", "50", "1", false, {kErrorWidth}},
                    NextCase{"negative_reaction_told_before_width", "5", "50", "-1", false, {kErrorNoBearing}},
                    NextCase{"end_39_9", "100", "39.9", "1", false, {kErrorEnd}},
                    NextCase{"end_40_passes", "100", "40", "1", true, {}},
                    NextCase{"end_negative_taken_as_length", "100", "-50", "1", true, {}},
                    NextCase{"empty_width",
                             "",
                             "50",
                             "1",
                             false,
                             {{std::string(kEmptyFieldText), MessageIcon::Warning, "UWAGA"}, kErrorWidth}}),
    [](const testing::TestParamInfo<NextCase>& info) { return std::string(info.param.name); });

TEST(SupportWindow, NextStoresSymbolAndEndDistanceOnlyPastTheFirstTwoChecks) {
    DesignInput in = SupportInputDesign();
    SupportCheckResults supports;
    RecordingUserInterface ui;
    SupportWindowState s = OpenSupportWindow(in, 1);
    s.symbol = "X";
    s.endDistance = "-75";
    s.reaction = "-1";
    EXPECT_EQ(ApplySupportWindowNext(s, in, supports, ui), SupportRefusal::NoBearing);
    EXPECT_EQ(in.supports[1].SupportSymbol, "old");
    EXPECT_EQ(in.supports[1].EndDistance, 50);

    s.reaction = "1";
    EXPECT_FALSE(ApplySupportWindowNext(s, in, supports, ui));
    EXPECT_EQ(in.supports[1].SupportSymbol, "X");
    EXPECT_EQ(in.supports[1].EndDistance, 75);
    EXPECT_EQ(supports[1].WebCategory, 1);
    // The worked case: s 100, c 75 (category 1), R in kN
    ExpectRelative(supports[1].WebCripplingResistance, 11.820271f, "R_w,Rd");
    ExpectRelative(supports[1].K2, 0.925f, "k2");
}

TEST(SupportWindow, RefusedNextAsksAgainWithWhatWasTyped) {
    DesignInput in = SupportInputDesign();
    SupportCheckResults supports;
    RecordingUserInterface ui;
    std::vector<std::string> widthsSeen;
    ui.onSupport = [&](SupportWindowState& s) {
        widthsSeen.push_back(s.width);
        if (widthsSeen.size() == 1) s.width = "8";        // refused
        else if (widthsSeen.size() == 2) s.width = "12";  // corrected
    };
    EXPECT_TRUE(RunSupportWindow(in, 1, supports, ui).ok());
    EXPECT_EQ(widthsSeen, (std::vector<std::string>{"100.0", "8"}));
    EXPECT_EQ(ui.messages, std::vector<Message>{kErrorWidth});
    EXPECT_TRUE(supports[1].SupportChecked);
    EXPECT_EQ(in.supports[1].SupportWidth, 12);
}

TEST(SupportWindow, SkipAndExitAfterARefusal) {
    struct Case {
        SupportWindowAnswer last;
        Step end;
    };
    // Leaving after a refusal stops the run on it; the user has seen it.
    for (const Case& c :
         {Case{SupportWindowAnswer::Skip, Done{}}, Case{SupportWindowAnswer::Exit, Stop::Shown(kErrorEnd)}}) {
        DesignInput in = SupportInputDesign();
        SupportCheckResults supports;
        supports[2].SupportChecked = true;
        RecordingUserInterface ui;
        ui.supportAnswers = {SupportWindowAnswer::Next, c.last};
        std::vector<bool> refusalShown;
        ui.onSupport = [&refusalShown](SupportWindowState& s) {
            refusalShown.push_back(s.refusal == SupportRefusal::TooNearTheEnd);
            s.endDistance = "10";
        };
        EXPECT_EQ(RunSupportWindow(in, 2, supports, ui), c.end);
        // The second showing knows why the first Next was refused.
        EXPECT_EQ(refusalShown, (std::vector<bool>{false, true}));
        EXPECT_EQ(ui.messages, std::vector<Message>{kErrorEnd});
        EXPECT_FALSE(supports[2].SupportChecked);
        EXPECT_EQ(ui.supportWindowCalls, 2);
    }
}

TEST(SupportChecks, EverySupportOfEveryLoadCaseWithTheSchemeDefaults) {
    DesignInput in = SupportInputDesign();
    in.supports[2].SupportMoment = 99;  // from the last run: replaced
    const DesignResults r = SchemeDefaults();
    SupportCheckResults supports;
    RecordingUserInterface ui;
    std::vector<std::string> shown;
    ui.onSupport = [&](SupportWindowState& s) {
        shown.push_back(s.caption + "|" + s.symbol + "|" + s.moment + "|" + s.reaction);
    };
    ui.supportAnswers = {SupportWindowAnswer::Next, SupportWindowAnswer::Skip, SupportWindowAnswer::Next,
                         SupportWindowAnswer::Next};
    EXPECT_TRUE(RunSupportChecks(in, r, supports, ui).ok());
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Podparcie - Schemat  1|A 1|0.00|8.25", "Podparcie - Schemat  1|B 1|-3.60|16.50",
                         "Podparcie - Schemat  2|A 2|0.00|24.75", "Podparcie - Schemat  2|B 2|-3.60|33.00"}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(supports[1].SupportChecked);
    EXPECT_FALSE(supports[2].SupportChecked);
    EXPECT_TRUE(supports[3].SupportChecked);
    EXPECT_TRUE(supports[4].SupportChecked);
    EXPECT_EQ(in.supports[2].SupportMoment, -3.6f);  // the default, though skipped
    EXPECT_EQ(in.supports[4].SupportReaction, 33);
}

TEST(SupportChecks, ExitEndsTheRunAtOnce) {
    DesignInput in = SupportInputDesign();
    SupportCheckResults supports;
    for (int u = 1; u <= 6; ++u) supports[u].SupportChecked = true;  // an older run
    RecordingUserInterface ui;
    ui.supportAnswers = {SupportWindowAnswer::Next, SupportWindowAnswer::Exit};
    EXPECT_TRUE(RunSupportChecks(in, SchemeDefaults(), supports, ui).cancelled());
    EXPECT_EQ(ui.supportWindowCalls, 2);
    EXPECT_TRUE(supports[1].SupportChecked);
    for (int u = 2; u <= 6; ++u) EXPECT_FALSE(supports[u].SupportChecked) << u;
}

TEST(SupportChecks, NoWindowWhenTheCheckIsNotWanted) {
    struct Case {
        const char* what;
        ShapeCode shape;
        bool check;
        int supportType;
    };
    const Case cases[] = {{"sigma", ShapeCode::Sigma, true, 0},
                          {"check off", ShapeCode::LippedChannel, false, 0},
                          {"support through the web", ShapeCode::LippedChannel, true, 1}};
    for (const Case& c : cases) {
        DesignInput in = SupportInputDesign();
        in.shapeCode = c.shape;
        in.checkSupport = c.check;
        in.supportType = static_cast<std::int16_t>(c.supportType);
        SupportCheckResults supports;
        supports[1].SupportChecked = true;
        RecordingUserInterface ui;
        EXPECT_TRUE(RunSupportChecks(in, SchemeDefaults(), supports, ui).ok()) << c.what;
        EXPECT_EQ(ui.supportWindowCalls, 0) << c.what;
        EXPECT_FALSE(supports[1].SupportChecked) << c.what;
    }
    for (ShapeCode shape : {ShapeCode::LippedChannel, ShapeCode::DoubleLipChannel, ShapeCode::LippedZ}) {
        DesignInput in = SupportInputDesign();
        in.shapeCode = shape;
        EXPECT_TRUE(IsSupportCheckWanted(in)) << ShapeNumber(shape);
    }
}

}  // namespace

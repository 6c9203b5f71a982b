/*
 * Runs the Compute command end to end on the computetest designs and also tests its stage
 * functions directly. ComputedRun prepares a design, runs RunComputeCommand with a
 * RecordingUserInterface into a ComputeRecord, then calls TellComputeOutcome, so ui.messages hold
 * what the shell would show. The tests cover: sane values over shapes, schemes and loads; stops
 * before and during the checks; the summary and trace files; runs without traces; dialogs
 * confirmed unchanged; the support windows; an unwritable summary; and the clearing of an earlier
 * run's values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "checks/ComputeCommand.h"
#include "checks/EffectiveSection.h"
#include "checks/NotionalWidths.h"
#include "checks/Restraint.h"
#include "checks/ResultsJson.h"
#include "input/NumberText.h"
#include "platform/TextFile.h"
#include "testing/ComputeTestDesigns.h"

namespace {

using namespace computetest;

// Lets a value that equals its bound up to float rounding pass: AeffN may reach area · 1.0001.
constexpr Real kRelTol = 1e-4f;  // relative slack for values that must not exceed a bound

struct LoadKind {
    const char* name;
    Real axial, gravity, suction;  // kN, kN/m
};
// The four loads cover no axial force, uplift (suction above gravity), compression (negative
// axial) and tension; ExpectSaneCheck branches on the sign of axial.
constexpr LoadKind kGravity{"gravity", 0, 1.5f, 0};
constexpr LoadKind kSuction{"suction", 0, 0.2f, 1.2f};
constexpr LoadKind kCompression{"compression", -20, 1.2f, 0};
constexpr LoadKind kTension{"tension", 15, 1.2f, 0};

struct ComputedRun {
    Prepared prepared;
    RecordingUserInterface ui;
    ComputeRecord record;
    ComputeOutcome outcome;

    // Members are built in declaration order, so prepared exists before the body runs the command
    // on its input and model.
    explicit ComputedRun(const DesignInput& d, ComputeEnvironment env = NoFiles()) : prepared(d) {
        outcome = RunComputeCommand(prepared.input, prepared.model, prepared.loads(), env, ui, record);
        // Told here so the recorded messages include what the shell reports for the outcome.
        TellComputeOutcome(ui, outcome);
    }
};

// Empty unless the run stopped; used only as context for failed assertions.
std::string StopText(const ComputeOutcome& outcome) {
    return outcome.run.stopped() ? outcome.run.stop().message.text : "";
}

bool HasError(const RecordingUserInterface& ui) {
    for (const Message& m : ui.messages)
        if (m.icon == MessageIcon::Error) return true;
    return false;
}

// The things every finished check must show, whatever the shape and load.
void ExpectSaneCheck(const ComputedRun& run, int u, const LoadKind& load) {
    SCOPED_TRACE("check " + std::to_string(u));
    const CheckResult& c = run.record.results.Check[u];
    const SectionProperties& p = run.prepared.model.properties;
    ForEachRealField(c, [](std::string_view name, Real v) { EXPECT_TRUE(std::isfinite(v)) << name; });
    // Odd u is the span check and even u the support check, which is "e" on a continuous beam and
    // "0" on a simple one.
    const bool span = u % 2 == 1;
    const bool simple = run.prepared.input.staticScheme == SchemeSimple;
    EXPECT_EQ(c.Position, span ? "s" : (simple ? "0" : "e"));

    // Moments follow the load normal to the roof: gravity sags the span.
    const Real qz = run.record.normalLoad[u];
    // Span checks only: q_z is negative towards the sheeting, so gravity gives q_z < 0 and a
    // sagging MxEd < 0, and uplift gives the reverse.
    if (span) {
        EXPECT_EQ(c.MxEd < 0, qz < 0) << "MxEd " << c.MxEd << " qz " << qz;
    }
    // Whatever the load, the corrected moment is never smaller in magnitude than the design
    // moment.
    EXPECT_GE(std::fabs(c.MxCorr), std::fabs(c.MxEd));

    EXPECT_GT(c.AeffN, 0);
    EXPECT_LE(c.AeffN, p.area * (1 + kRelTol));
    // Tension counts here too: without compression the gross area and the design moment are kept
    // exactly.
    if (load.axial >= 0) {
        EXPECT_EQ(c.AeffN, p.area);
        EXPECT_EQ(c.MxCorr, c.MxEd);
    } else {
        const EffectiveSectionResult& n = run.record.sections[u].compression;
        EXPECT_LE(n.passes, kCompressionMaxPasses);
        // With sigma_max = fyb the stress of a pass does not depend on A_eff.
        if (run.prepared.input.stressLimitMode == 1) {
            EXPECT_LE(n.passes, 2);
        }
        // Worked case: MxEd = -3e6, NEd = -20000 and dy = -5 give shifted = -3.1e6, which is
        // larger in magnitude, so MxCorr takes it; dy = +5 would give -2.9e6, and MxEd would stay.
        const Real shifted = c.MxEd - c.NEd * n.dy;
        EXPECT_EQ(c.MxCorr, std::fabs(shifted) < std::fabs(c.MxEd) ? c.MxEd : shifted);
    }
    EXPECT_GT(c.AeffMx, 0);
    EXPECT_LE(c.AeffMx, p.area * (1 + kRelTol));
    EXPECT_GT(c.IxEffMx, 0);
    EXPECT_LE(c.IxEffMx, p.Ix * (1 + kRelTol));
    // The bending iteration may not run past its pass limit either.
    EXPECT_LE(run.record.sections[u].bending.passes, kBendingMaxPasses);

    // The simple beam's support has no stability stage, so nothing below applies to it.
    if (c.Position == "0") return;
    EXPECT_GT(c.WeffTop, 0);
    EXPECT_GT(c.WeffBottom, 0);
    EXPECT_GT(c.Lfz, 0);
    EXPECT_GT(c.SpringK, 0);
    // Every reduction factor lies in (0, 1].
    for (Real chi : {c.ChiX, c.ChiLT, c.ChiFz}) {
        EXPECT_GT(chi, 0);
        EXPECT_LE(chi, 1);
    }
    if (load.axial < 0) {
        // Kyy is asserted only under compression, since the interaction stage gives 0 without it.
        EXPECT_GT(c.Kyy, 0);
    }
}

// Every offered shape is run with each of the four schemes and each of the four loads, all in one
// load case.
TEST(ComputeCommand, WholeRunsOfEveryShapeSchemeAndLoadAreSane) {
    for (ShapeCode shape : kOfferedShapes) {
        for (int scheme : {100, 200, 300, 400}) {
            for (const LoadKind& load : {kGravity, kSuction, kCompression, kTension}) {
                SCOPED_TRACE("shape " + std::to_string(ShapeNumber(shape)) + " scheme " + std::to_string(scheme) + " " +
                             load.name);
                DesignInput d = Purlin(shape);
                d.staticScheme = static_cast<std::int16_t>(scheme);
                SetLoadCase(d, 1, load.axial, load.gravity, load.suction);
                ComputedRun run(d);
                ASSERT_TRUE(run.outcome.run.ok()) << StopText(run.outcome);
                EXPECT_FALSE(HasError(run.ui));
                // One load case: check 1 is the span and check 2 the support.
                ASSERT_EQ(run.record.results.CheckCount, 2);
                for (int u = 1; u <= 2; ++u) ExpectSaneCheck(run, u, load);
            }
        }
    }
}

// Covers stressLimitMode 2, where ExpectSaneCheck skips the two-pass bound that holds only in mode
// 1.
TEST(ComputeCommand, StressBelowYieldOptionRunsEveryShapeUnderCompression) {
    for (ShapeCode shape : kOfferedShapes) {
        SCOPED_TRACE("shape " + std::to_string(ShapeNumber(shape)));
        DesignInput d = Purlin(shape);
        SetLoadCase(d, 1, kCompression.axial, kCompression.gravity, kCompression.suction);
        d.stressLimitMode = 2;  // sigma_max below fyb, internal forces by second-order theory
        ComputedRun run(d);
        ASSERT_TRUE(run.outcome.run.ok()) << StopText(run.outcome);
        for (int u = 1; u <= 2; ++u) ExpectSaneCheck(run, u, kCompression);
    }
}

// The support of a simple beam (Position "0") has no free-flange moments, no
// buckling and no interaction: those values stay as the run began them.
TEST(ComputeCommand, SupportOfASimpleBeamHasNoStabilityValues) {
    DesignInput d = Purlin(ShapeCode::LippedChannel);
    d.staticScheme = SchemeSimple;
    SetLoadCase(d, 1, -10, 1.2f, 0);
    ComputedRun run(d);
    ASSERT_TRUE(run.outcome.run.ok()) << StopText(run.outcome);
    // Check 2 is the support of the single load case.
    const CheckResult& support = run.record.results.Check[2];
    ASSERT_EQ(support.Position, "0");
    for (Real v : {support.MfzTorsion, support.MzFlange1, support.WeffTop, support.WeffBottom, support.ChiX,
                   support.ChiLT, support.ChiAxial, support.Kyy, support.KFlange})
        EXPECT_EQ(v, 0);
    // -1 is the default of LfzAxial, and it is kept even though the span check of this load is
    // under compression.
    EXPECT_EQ(support.LfzAxial, -1);
    // The span check has them all.
    EXPECT_GT(run.record.results.Check[1].Kyy, 0);
    EXPECT_GT(run.record.results.Check[1].WeffTop, 0);
}

TEST(ComputeCommand, ThreeLoadCasesGiveSixChecksInOrder) {
    struct Row {
        int scheme;
        std::vector<std::string> positions;
    };
    const std::vector<Row> rows = {
        {SchemeThreeSpanMiddle, {"s", "e", "s", "e", "s", "e"}},
        {SchemeSimple, {"s", "0", "s", "0", "s", "0"}},
    };
    for (const Row& row : rows) {
        DesignInput d = Purlin(ShapeCode::LippedChannel);
        d.staticScheme = static_cast<std::int16_t>(row.scheme);
        d.loadCaseCount = 3;
        SetLoadCase(d, 1, 0, 1.5f, 0);
        SetLoadCase(d, 2, 0, 0.2f, 1.0f);
        SetLoadCase(d, 3, -10, 1.0f, 0);
        ComputedRun run(d);
        ASSERT_TRUE(run.outcome.run.ok()) << StopText(run.outcome);
        ASSERT_EQ(run.record.results.CheckCount, 6);
        // Positions alternate span and support within each load case.
        for (int u = 1; u <= 6; ++u) EXPECT_EQ(run.record.results.Check[u].Position, row.positions[u - 1]);
        // Case 2 lifts the purlin, so its span moment changes sign.
        EXPECT_LT(run.record.results.Check[1].MxEd, 0);
        EXPECT_GT(run.record.results.Check[3].MxEd, 0);
        // Case 3 carries -10 kN, so under compression the effective area falls below the gross
        // one.
        EXPECT_LT(run.record.results.Check[5].NEd, 0);
        EXPECT_LT(run.record.results.Check[5].AeffN, run.prepared.model.properties.area);
    }
}

// The slenderness message the run must show for the first wall above its
// limit, found on the effective section's own substitute walls.
std::optional<Message> ExpectedSlendernessStop(const SectionModel& model, Real t) {
    const SubstituteWalls walls = ComputeSubstituteWalls(model.outline);
    // Walls are taken in order 1..wallCount with arcs skipped, so the first wall above its limit
    // gives the message, as it must in the run.
    for (int k = 1; k <= model.outline.wallCount; ++k) {
        if (model.outline.walls[k].isArc()) continue;
        const std::optional<Real> limit = SlendernessLimit(model.shapeCode, k);
        // Strict comparison: bp / t equal to the limit passes.
        if (limit && walls[k].bp / t > *limit)
            return Message{"Przekroczona smukłość elementu\n" + FormatDot(walls[k].bp, "#####.00") + " / " +
                               FormatDot(t, "###.00") + " > " + FormatDot(*limit, "###0"),
                           MessageIcon::Error, "Przekroczona smukłość elementu"};
    }
    if (model.shapeCode == ShapeCode::Sigma) {
        // The sigma web is measured straight from the start of wall 5 to the end of wall 13; its
        // parts have no limit of their own, as the rows for walls 5 and 9 below show.
        const Real web = std::hypot(walls[13].p2.x - walls[5].p1.x, walls[13].p2.y - walls[5].p1.y);
        if (web / t > 500)
            return Message{"Przekroczona smukłość środnika\n" + FormatDot(web, "#####.00") + " / " +
                               FormatDot(t, "###.00") + " > 500",
                           MessageIcon::Error, "Przekroczona smukłość"};
    }
    return std::nullopt;
}

TEST(ComputeCommand, TooSlenderElementsStopTheRunAndDisableCompute) {
    struct Row {
        const char* name;
        ShapeCode shape;
        void (*change)(DesignInput&);
    };
    // Each row changes one part of a default purlin until its width-to-thickness ratio exceeds its
    // limit; the sigma web row changes the thickness, flange and lip instead.
    const std::vector<Row> rows = {
        {"channel lip", ShapeCode::LippedChannel, [](DesignInput& d) { d.dimC = 130; }},
        {"channel flange", ShapeCode::LippedChannel, [](DesignInput& d) { d.dimB = 150; }},
        {"channel web", ShapeCode::LippedChannel, [](DesignInput& d) { d.dimH = 1100; }},
        {"Z flange", ShapeCode::LippedZ, [](DesignInput& d) { d.dimD = 150; }},
        {"double-lip flange", ShapeCode::DoubleLipChannel, [](DesignInput& d) { d.dimB = 260; }},
        {"sigma flange", ShapeCode::Sigma, [](DesignInput& d) { d.dimB = 260; }},
        {"sigma web", ShapeCode::Sigma, [](DesignInput& d) { d.thickness = 0.55f, d.dimB = 45, d.dimC = 15; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DesignInput d = Purlin(row.shape);
        SetLoadCase(d, 1, 0, 1.0f, 0);
        row.change(d);
        ComputedRun run(d);
        const std::optional<Message> expected = ExpectedSlendernessStop(run.prepared.model, d.thickness);
        // Guards the row itself: each change must trip a limit, or the comparisons below would
        // check nothing.
        ASSERT_TRUE(expected.has_value());
        ASSERT_TRUE(run.outcome.run.stopped());
        // After this stop, Compute stays disabled until the section is accepted again.
        EXPECT_EQ(run.outcome.run.stop(), (Stop{*expected, ComputeAfterStop::DisabledUntilAccept}));
        EXPECT_EQ(run.ui.messages, std::vector<Message>{*expected});
        // The first check stopped before its compression: nothing after the heading.
        EXPECT_EQ(run.record.files.wyniki, std::vector<std::string>{"SCHEMAT OBCIĄŻENIA Nr  1"});
        // Check 1 was never filled, so its Position keeps the empty default.
        EXPECT_EQ(run.record.results.Check[1].Position, "");
    }
}

TEST(NotionalWidths, LimitsUseGreaterThan) {
    struct Row {
        ShapeCode shape;
        int wall;
        Real bp, t;
        const char* text;  // nullptr: passes
    };
    // Rows at exactly the limit pass: 100 / 2 = 50 against 50, 120 / 2 = 60 against 60, and 1250 /
    // 2.5 = 500 against 500; 100.02 / 2 = 50.01 already stops.
    const std::vector<Row> rows = {
        {ShapeCode::LippedChannel, 1, 100.0f, 2, nullptr},  // exactly 50
        {ShapeCode::LippedChannel, 1, 100.02f, 2, "Przekroczona smukłość elementu\n100.02 / 2.00 > 50"},
        {ShapeCode::LippedZ, 7, 120.0f, 2, nullptr},  // exactly 60
        {ShapeCode::LippedZ, 3, 121.0f, 2, "Przekroczona smukłość elementu\n121.00 / 2.00 > 60"},
        {ShapeCode::LippedChannel, 5, 1001.0f, 2, "Przekroczona smukłość elementu\n1001.00 / 2.00 > 500"},
        {ShapeCode::DoubleLipChannel, 11, 226.0f, 2.5f, "Przekroczona smukłość elementu\n226.00 / 2.50 > 90"},
        {ShapeCode::DoubleLipChannel, 7, 1250.0f, 2.5f, nullptr},  // exactly 500
        {ShapeCode::Sigma, 15, 226.0f, 2.5f, "Przekroczona smukłość elementu\n226.00 / 2.50 > 90"},
        {ShapeCode::Sigma, 9, 5000.0f, 2.5f, nullptr},  // web parts: no limit
        {ShapeCode::Sigma, 5, 5000.0f, 2.5f, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(ShapeNumber(row.shape)) + "/" + std::to_string(row.wall));
        const auto stop = CheckWallSlenderness(row.shape, row.wall, row.bp, row.t);
        if (!row.text) {
            EXPECT_FALSE(stop.has_value());
            continue;
        }
        ASSERT_TRUE(stop.has_value());
        EXPECT_EQ(*stop, (Message{row.text, MessageIcon::Error, "Przekroczona smukłość elementu"}));
    }
    EXPECT_FALSE(CheckSigmaWebSlenderness(1250.0f, 2.5f).has_value());
    // 1250.5 / 2.5 = 500.2 just exceeds 500; the web message has its own text and caption.
    EXPECT_EQ(CheckSigmaWebSlenderness(1250.5f, 2.5f), (Message{"Przekroczona smukłość środnika\n1250.50 / 2.50 > 500",
                                                                MessageIcon::Error, "Przekroczona smukłość"}));
}

TEST(ComputeCommand, StopsBeforeTheChecksSayWhyAndWriteNoFile) {
    struct Row {
        const char* name;
        void (*change)(Prepared&, RecordingUserInterface&);
        Step end;
    };
    // Three ends before the checks: a two-span moment diagram typed with zero support moments, a
    // cancelled moments dialog, and an input whose shape no longer matches the prepared model.
    const std::vector<Row> rows = {
        {"support moments typed as zero",
         [](Prepared& p, RecordingUserInterface& ui) {
             p.input.staticScheme = SchemeTwoSpan;
             ui.onMoments = [](MomentsDialogState& st) { st.rows[0].endText = "0"; };
         },
         Stop{{"Momenty My - rozkład wg B\r\nTo jest wykres typu C a nie B!", MessageIcon::Error, "Schemat nr 1"}}},
        {"moments dialog cancelled", [](Prepared&, RecordingUserInterface& ui) { ui.momentsDialogAnswer = false; },
         Cancellation{}},
        {"section of another shape",
         [](Prepared& p, RecordingUserInterface&) { p.input.shapeCode = ShapeCode::LippedZ; },
         Stop{{kSectionNotReadyText, MessageIcon::Error, kSectionNotReadyCaption}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DesignInput d = Purlin(ShapeCode::LippedChannel);
        SetLoadCase(d, 1, 0, 1.0f, 0);
        Prepared p(d);
        RecordingUserInterface ui;
        row.change(p, ui);
        ScratchFolder folder;
        ComputeEnvironment env;
        // Both folders are one scratch folder, so the emptiness check at the end covers every file
        // the command could write.
        env.programFolder = env.workingFolder = folder.path();
        ComputeRecord record;
        const ComputeOutcome out = RunComputeCommand(p.input, p.model, p.loads(), env, ui, record);
        EXPECT_EQ(out.run, row.end);
        // Nothing is told by the command itself: the shell tells the stop once.
        EXPECT_TRUE(ui.messages.empty());
        TellComputeOutcome(ui, out);
        // A stop shows its own message once; a cancellation shows the information message
        // kComputeCancelledText.
        if (row.end.stopped()) {
            EXPECT_EQ(ui.messages, std::vector<Message>{row.end.stop().message});
        } else {
            EXPECT_EQ(ui.messages, (std::vector<Message>{
                                       {kComputeCancelledText, MessageIcon::Information, kComputeCancelledCaption}}));
        }
        // No file at all: each of these ends comes before the first check writes anything.
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
}

// The request is read only for a section accepted for this input, and a
// request that stops ends the run before the moments dialog.
TEST(ComputeCommand, TheRequestIsReadOnlyForAnAcceptedSection) {
    DesignInput d = Purlin(ShapeCode::LippedChannel);
    SetLoadCase(d, 1, 0, 1.0f, 0);
    Prepared p(d);
    const Stop refused{{kRoofSlopeText, MessageIcon::Error, kRoofCaption}};
    int reads = 0;
    // Counts its reads and always refuses, so the count shows whether the command asked for the
    // loads.
    const ComputeRequestReader reader = [&reads, &refused]() -> Outcome<NormalLoads> {
        ++reads;
        return refused;
    };
    RecordingUserInterface ui;
    ComputeRecord record;

    // The input now names a shape the model was not built for, so the run stops as not ready
    // before it reads the request.
    p.input.shapeCode = ShapeCode::LippedZ;
    const ComputeOutcome notReady = RunComputeCommand(p.input, p.model, reader, NoFiles(), ui, record);
    ASSERT_TRUE(notReady.run.stopped());
    EXPECT_EQ(notReady.run.stop().message.text, kSectionNotReadyText);
    EXPECT_EQ(reads, 0);

    p.input.shapeCode = ShapeCode::LippedChannel;
    const ComputeOutcome stopped = RunComputeCommand(p.input, p.model, reader, NoFiles(), ui, record);
    // The reader's stop becomes the run's step unchanged, before the moments dialog, and the
    // command itself tells nothing.
    EXPECT_EQ(stopped.run, Step(refused));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(ui.momentsDialogCalls, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ComputeCommand, RestraintStopEndsTheRunWithItsMessageAndKeepsTheFiles) {
    DesignInput d = Purlin(ShapeCode::LippedChannel);
    SetLoadCase(d, 1, 0, 1.0f, 0);
    // A zero fastener spacing makes the restraint stage of check 1 stop.
    d.fastenerSpacing = 0;
    ScratchFolder folder;
    ComputeEnvironment env;
    env.programFolder = env.workingFolder = folder.path();
    ComputedRun run(d, env);
    const Message expected{kZeroFastenerSpacingText, MessageIcon::Error, kRestraintStopCaption};
    EXPECT_EQ(run.outcome.run, Step(Stop{expected}));
    // The restraint stop is the last message shown.
    EXPECT_EQ(run.ui.messages.back(), expected);
    // The first check had written its effective section before the stop.
    const TextFileLines wyniki = ReadCp1250Lines(folder.path() / kSummaryFileName);
    ASSERT_TRUE(wyniki.ok);
    // Three lines: the heading, then the area line and the centroid-shift line of check 1, the
    // same lines a full summary starts with.
    EXPECT_EQ(wyniki.lines.size(), 3u);
}

TEST(ComputeCommand, WritesTheSummaryAndTheSixTraceFiles) {
    DesignInput d = Purlin(ShapeCode::LippedChannel);
    SetLoadCase(d, 1, -20, 1.0f, 0);
    ScratchFolder program, working;
    ComputeEnvironment env;
    // Separate folders: the summary goes to the program folder and the trace files to the working
    // folder.
    env.programFolder = program.path();
    env.workingFolder = working.path();
    ComputedRun run(d, env);
    ASSERT_TRUE(run.outcome.run.ok()) << StopText(run.outcome);
    EXPECT_TRUE(run.outcome.fileErrors.empty());

    const TextFileLines wyniki = ReadCp1250Lines(program.path() / "Wyniki.txt");
    ASSERT_TRUE(wyniki.ok);
    ASSERT_EQ(wyniki.lines.size(), 6u);
    const CheckResult& c1 = run.record.results.Check[1];
    const EffectiveSectionResult& n1 = run.record.sections[1].compression;
    EXPECT_EQ(wyniki.lines[0], "SCHEMAT OBCIĄŻENIA Nr  1");
    EXPECT_EQ(wyniki.lines[1], "Efektywne pole przekroju dla ściskania: " + FormatDot(c1.AeffN, "#####0.0") + " mm2");
    EXPECT_EQ(wyniki.lines[2], "Przesunięcie środka ciężkości: delta x = " + FormatDot(n1.dx, "##0.0") +
                                   ",  delta y = " + FormatDot(n1.dy, "##0.0") + " mm");
    EXPECT_EQ(wyniki.lines[3], "SCHEMAT OBCIĄŻENIA Nr  2");

    // Code page 1250 and CR LF on disk: "Ą" is 0xA5.
    std::ifstream raw(program.path() / "Wyniki.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    const std::string firstLine = "SCHEMAT OBCI\xA5\xAF"
                                  "ENIA Nr  1\r\n";
    EXPECT_EQ(bytes.substr(0, firstLine.size()), firstLine);

    for (const char* name : {kIterationTraceName, kStiffenerTraceName, kStressRatioTraceName, kThicknessTraceName,
                             kResistanceTraceName, kBucklingTraceName})
        EXPECT_TRUE(std::filesystem::exists(working.path() / name)) << name;
    // The trace files go only to the working folder.
    EXPECT_FALSE(std::filesystem::exists(program.path() / kIterationTraceName));
    const TextFileLines iter = ReadCp1250Lines(working.path() / kIterationTraceName);
    ASSERT_TRUE(iter.ok);
    ASSERT_GE(iter.lines.size(), 3u);
    EXPECT_EQ(iter.lines[0], "Schemat nr 1");
    EXPECT_EQ(iter.lines[1], "Pierwszy odcinek pierwszej gałęzi- Sila N");
    // rfind from position 0 tests a prefix; the rest of the line holds numbers.
    EXPECT_EQ(iter.lines[2].rfind("Wsp. zastepcze ", 0), 0u);
    const TextFileLines fy = ReadCp1250Lines(working.path() / kResistanceTraceName);
    ASSERT_TRUE(fy.ok);
    ASSERT_EQ(fy.lines.size(), 2u);
    EXPECT_EQ(fy.lines[0], "fyN    " + FormatDot(d.fyb, "######.#"));  // reduced area: fyb
}

// A run without trace texts reaches the same results, sections and summary
// as one with them, builds no trace text and leaves no trace file behind.
TEST(ComputeCommand, WithoutTraceTextsTheResultsStayAndNoTraceFileIsWritten) {
    for (ShapeCode shape : kOfferedShapes) {
        SCOPED_TRACE(ShapeNumber(shape));
        DesignInput d = Purlin(shape);
        d.loadCaseCount = 2;
        SetLoadCase(d, 1, -15, 1.2f, 0);
        SetLoadCase(d, 2, 0, 0.2f, 1.0f);
        ScratchFolder tracedFolder, quietFolder;
        ComputeEnvironment traced, quiet;
        traced.programFolder = traced.workingFolder = tracedFolder.path();
        quiet.programFolder = quiet.workingFolder = quietFolder.path();
        quiet.traceTexts = false;
        // The two runs of one design differ only in traceTexts and folder.
        ComputedRun full(d, traced), lean(d, quiet);
        ASSERT_TRUE(full.outcome.run.ok()) << StopText(full.outcome);
        ASSERT_TRUE(lean.outcome.run.ok()) << StopText(lean.outcome);
        // Whole-struct equality: every result field must match, not just a sample.
        EXPECT_TRUE(lean.record.results == full.record.results);
        for (int u = 1; u <= 4; ++u) {
            EXPECT_EQ(lean.record.sections[u].bending.Ix, full.record.sections[u].bending.Ix);
            EXPECT_EQ(lean.record.sections[u].compression.area, full.record.sections[u].compression.area);
        }
        EXPECT_EQ(lean.record.files.wyniki, full.record.files.wyniki);
        // The trace line buffers of the quiet run stay empty.
        for (const auto* lines : {&lean.record.files.iteracje, &lean.record.files.analUszt, &lean.record.files.wspolusz,
                                  &lean.record.files.grubosci, &lean.record.files.wytrzyma})
            EXPECT_TRUE(lines->empty());
        // The summary is written whether or not the traces are built.
        EXPECT_TRUE(std::filesystem::exists(quietFolder.path() / kSummaryFileName));
        EXPECT_TRUE(std::filesystem::exists(tracedFolder.path() / kIterationTraceName));
        for (const char* name : {kIterationTraceName, kStiffenerTraceName, kStressRatioTraceName, kThicknessTraceName,
                                 kResistanceTraceName, kBucklingTraceName})
            EXPECT_FALSE(std::filesystem::exists(quietFolder.path() / name)) << name;
    }
}

// A user interface that confirms everything without a window, as the batch
// runner does.
class ConfirmingInterface : public UserInterface {
public:
    void showMessage(const Message&) override {}
    bool askOkCancel(const Message&) override { return true; }
    bool editMoments(MomentsDialogState&) override { return true; }
    // Always Next: a refused support would be shown again without end, so every design run through
    // this interface must have acceptable support data.
    SupportWindowAnswer runSupportWindow(SupportWindowState&) override { return SupportWindowAnswer::Next; }
    bool editUserSteel(UserSteel&) override { return true; }
};

TEST(ComputeCommand, DialogsConfirmedUnchangedGiveTheBatchAnswer) {
    for (ShapeCode shape : {ShapeCode::LippedChannel, ShapeCode::LippedZ}) {
        DesignInput d = Purlin(shape);
        d.loadCaseCount = 2;
        d.staticScheme = SchemeTwoSpan;
        SetLoadCase(d, 1, -12, 1.3f, 0);
        SetLoadCase(d, 2, 0, 0.3f, 0.9f);
        d.supportType = 0;
        d.checkSupport = true;
        // A width of 80 and an end distance of 60 are above the 10 and 40 mm minima, so every Next
        // is accepted.
        for (int u = 1; u <= 6; ++u) d.supports[u].SupportWidth = 80, d.supports[u].EndDistance = 60;
        Prepared batchRun(d), userRun(d);
        ConfirmingInterface batch;
        ComputeRecord batchRecord, userRecord;
        const ComputeEnvironment env = NoFiles();
        const ComputeOutcome batchOut =
            RunComputeCommand(batchRun.input, batchRun.model, batchRun.loads(), env, batch, batchRecord);
        EXPECT_TRUE(batchOut.run.ok());
        RecordingUserInterface user;
        // Copies the state onto itself, so the moments dialog is confirmed unchanged.
        user.onMoments = [](MomentsDialogState& st) { st = MomentsDialogState(st); };
        const ComputeOutcome out =
            RunComputeCommand(userRun.input, userRun.model, userRun.loads(), env, user, userRecord);
        ASSERT_TRUE(out.run.ok()) << StopText(out);
        EXPECT_EQ(user.momentsDialogCalls, 1);
        // Two load cases with two supports each give four windows.
        EXPECT_EQ(user.supportWindowCalls, 4);
        EXPECT_TRUE(userRecord.supports == batchRecord.supports);
        // Support 2 is checked because its data pass the minima.
        EXPECT_TRUE(userRecord.supports[2].SupportChecked);
        EXPECT_TRUE(userRecord.results == batchRecord.results);
        EXPECT_EQ(userRecord.files.wyniki, batchRecord.files.wyniki);
        // Confirming the dialogs leaves the input just as the batch run leaves it.
        EXPECT_TRUE(userRun.input == batchRun.input);
    }
}

TEST(ComputeCommand, SigmaSectionOrNoSupportCheckNeverShowsTheSupportWindow) {
    for (ShapeCode shape : {ShapeCode::LippedChannel, ShapeCode::Sigma}) {
        DesignInput d = Purlin(shape);
        SetLoadCase(d, 1, 0, 1.0f, 0);
        d.supportType = 0;
        // The channel has the check switched off; the sigma has it on, but its shape is excluded,
        // so neither opens a window.
        d.checkSupport = shape == ShapeCode::Sigma;  // asked for only where it must be ignored
        ComputedRun run(d);
        EXPECT_TRUE(run.outcome.run.ok()) << StopText(run.outcome);
        EXPECT_EQ(run.ui.supportWindowCalls, 0);
    }
}

}  // namespace

namespace {

using namespace computetest;

TEST(ComputeCommand, CorrectedMomentsNeverFallBelowTheDesignMoments) {
    struct Row {
        const char* name;
        Real N, Mx, My, dx, dy;
        Real MxCorr, MyCorr;
    };
    const std::vector<Row> rows = {
        // M_x - N dy grows in magnitude: taken.
        {"shift adds to a sagging moment", -20000, -3e6f, 0, 0, -5, -3.1e6f, 0},
        {"shift adds to a hogging moment", -20000, 3e6f, 0, 0, 5, 3.1e6f, 0},
        // ... shrinks: the design moment stays.
        {"shift would relieve the moment", -20000, -3e6f, 0, 0, 5, -3e6f, 0},
        {"minor axis grows", -10000, 0, 2e5f, -4, 0, 0, 2e5f + 40000},
        {"minor axis would shrink", -10000, 0, 2e5f, 4, 0, 0, 2e5f},
        {"no axial force", 0, -3e6f, 1e5f, 3, 7, -3e6f, 1e5f},
        {"zero moment takes the shift's moment", -20000, 0, 0, 0, 2, 40000, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Mx is shifted by - N dy and My by + N dx: -3e6 - (-20000)(-5) = -3.1e6; 2e5 +
        // (-10000)(-4) = 2.4e5; and a zero moment takes the whole shift, 0 - (-20000)(2) = 40000.
        const CorrectedMoments m = CorrectMoments(row.N, row.Mx, row.My, row.dx, row.dy);
        EXPECT_FLOAT_EQ(m.MxCorr, row.MxCorr);
        EXPECT_FLOAT_EQ(m.MyCorr, row.MyCorr);
    }
}

TEST(ComputeCommand, LoadsWithoutBendingFinishWithFiniteValues) {
    for (ShapeCode shape : kOfferedShapes) {
        for (Real axial : {Real(-20), Real(0)}) {
            SCOPED_TRACE("shape " + std::to_string(ShapeNumber(shape)) + " N " + std::to_string(axial));
            DesignInput d = Purlin(shape);
            // A continuous beam without load has no support moments, which the
            // moment diagram check refuses; the simple beam has none to check.
            d.staticScheme = SchemeSimple;
            // No gravity and no suction, so the load is the axial force alone or nothing at all.
            SetLoadCase(d, 1, axial, 0, 0);
            ComputedRun run(d);
            ASSERT_TRUE(run.outcome.run.ok()) << StopText(run.outcome);
            for (int u = 1; u <= 2; ++u)
                ForEachRealField(run.record.results.Check[u],
                                 [](std::string_view name, Real v) { EXPECT_TRUE(std::isfinite(v)) << name; });
        }
    }
}

struct SupportRow {
    const char* name;
    // Answers given in turn to the windows; once they run out, the rows expect Next, as the "all
    // confirmed" row shows.
    std::deque<SupportWindowAnswer> answers;
    void (*edit)(SupportWindowState&);
    Step end;
    int windows;                   // windows shown
    std::vector<bool> checked;     // SupportChecked of checks 1..4
    std::optional<Message> shown;  // a message of the window
};

TEST(ComputeCommand, SupportWindowsRunAfterTheChecks) {
    const auto keep = [](SupportWindowState&) {};
    // 9.9 mm is under the 10 mm minimum, so the support is refused as TooNarrow.
    const auto narrow = [](SupportWindowState& s) { s.width = "9.9"; };
    const std::vector<SupportRow> rows = {
        {"all confirmed", {}, keep, Done{}, 4, {true, true, true, true}, {}},
        {"second skipped",
         {SupportWindowAnswer::Next, SupportWindowAnswer::Skip},
         keep,
         Done{},
         4,
         {true, false, true, true},
         {}},
        // Exit (and Escape) is announced: no run ends without a word.
        {"exit at the first support",
         {SupportWindowAnswer::Exit},
         keep,
         Cancellation{},
         1,
         {false, false, false, false},
         Message{kComputeCancelledText, MessageIcon::Information, kComputeCancelledCaption}},
        // Leaving after a refusal ends the run on that refusal, already told.
        {"refused width, then exit",
         {SupportWindowAnswer::Next, SupportWindowAnswer::Exit},
         narrow,
         Stop::Shown({kMinimumSupportWidthText, MessageIcon::Error, kSupportMessageCaption}),
         2,
         {false, false, false, false},
         Message{kMinimumSupportWidthText, MessageIcon::Error, kSupportMessageCaption}},
    };
    for (const SupportRow& row : rows) {
        SCOPED_TRACE(row.name);
        DesignInput d = Purlin(ShapeCode::LippedChannel);
        d.loadCaseCount = 2;
        d.staticScheme = SchemeTwoSpan;
        SetLoadCase(d, 1, 0, 1.5f, 0);
        SetLoadCase(d, 2, 0, 1.0f, 0);
        d.supportType = 0;
        d.checkSupport = true;
        // A width of 100 and an end distance of 50 pass the minima, so only the edited rows are
        // refused.
        for (int u = 1; u <= 6; ++u) d.supports[u].SupportWidth = 100, d.supports[u].EndDistance = 50;
        Prepared p(d);
        RecordingUserInterface ui;
        ui.supportAnswers = row.answers;
        ui.onSupport = row.edit;
        ComputeRecord record;
        const ComputeOutcome out = RunComputeCommand(p.input, p.model, p.loads(), NoFiles(), ui, record);
        // The step the command returns, checked before it is told.
        EXPECT_EQ(out.run, row.end);
        TellComputeOutcome(ui, out);
        // At most one message: the window shows a refusal itself and its stop is marked as shown,
        // so TellComputeOutcome does not repeat it.
        EXPECT_EQ(ui.messages.size(), row.shown ? 1u : 0u);
        EXPECT_EQ(ui.supportWindowCalls, row.windows);
        // A refused or exited support stays unchecked, as does every support after an Exit.
        for (int u = 1; u <= 4; ++u) EXPECT_EQ(record.supports[u].SupportChecked, row.checked[u - 1]) << u;
        if (row.shown) {
            EXPECT_EQ(ui.messages.back(), *row.shown);
        }
        // The checks themselves are complete before the first window opens.
        EXPECT_EQ(record.results.Check[4].Position, "e");
        EXPECT_GT(record.results.Check[4].ChiLT, 0);
        // The default of the scheme reached the support data (as the window shows it).
        EXPECT_NEAR(p.input.supports[1].SupportReaction, record.results.Scheme[1].SupportReaction, 0.005f);
    }
}

}  // namespace

namespace {

using namespace computetest;

TEST(ComputeCommand, UnwritableSummaryIsToldAndTheRunStillCompletes) {
    DesignInput d = Purlin(ShapeCode::LippedChannel);
    SetLoadCase(d, 1, 0, 1.0f, 0);
    ScratchFolder working;
    ComputeEnvironment env;
    // A program folder that does not exist: the summary cannot be written, but the traces in the
    // working folder still are.
    env.programFolder = working.path() / "missing-folder";
    env.workingFolder = working.path();
    ComputedRun run(d, env);
    EXPECT_TRUE(run.outcome.run.ok()) << StopText(run.outcome);
    ASSERT_EQ(run.outcome.fileErrors.size(), 1u);
    EXPECT_NE(run.outcome.fileErrors[0].find("Wyniki.txt"), std::string::npos);
    ASSERT_FALSE(run.ui.messages.empty());
    // The file error is told as a warning, and the run still ends normally.
    EXPECT_EQ(run.ui.messages.back(),
              (Message{run.outcome.fileErrors[0], MessageIcon::Warning, kSummaryNotWrittenCaption}));
    EXPECT_TRUE(std::filesystem::exists(working.path() / kIterationTraceName));
}

TEST(ComputeCommand, StoppedRunLeavesNoValueOfAnEarlierRun) {
    DesignInput d = Purlin(ShapeCode::LippedChannel);
    SetLoadCase(d, 1, 0, 1.0f, 0);
    Prepared p(d);
    RecordingUserInterface ui;
    ComputeRecord record;
    int drawings = 0;
    ComputeEnvironment env = NoFiles();
    // Counts the section drawings: one per run, the stopped run included.
    env.saveSectionDrawing = [&drawings] { ++drawings; };
    ASSERT_TRUE(RunComputeCommand(p.input, p.model, p.loads(), env, ui, record).run.ok());
    EXPECT_EQ(drawings, 1);
    ASSERT_GT(record.results.Check[2].ChiLT, 0);

    p.input.fastenerSpacing = 0;  // the restraint stage stops the first check
    ASSERT_TRUE(RunComputeCommand(p.input, p.model, p.loads(), env, ui, record).run.stopped());
    EXPECT_EQ(drawings, 2);
    // The stopped run cleared the record first, so check 2, which it never reached, reads 0 and
    // has an empty Position.
    EXPECT_EQ(record.results.Check[2].ChiLT, 0);
    EXPECT_EQ(record.results.Check[2].Position, "");
    // Check 1 stopped in its restraint stage, before l_fz was computed.
    EXPECT_EQ(record.results.Check[1].Lfz, 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks/ComputeCommand.h"
#include "checks/ResultsSummary.h"
#include "testing/ComputeTestDesigns.h"

namespace {

using namespace computetest;

// A computed purlin resting on its flange (supports checked) with one load
// case; its summary and every ratio the report prints, check by check.
struct SummaryRun {
    Prepared prepared;
    RecordingUserInterface ui;
    ComputeRecord record;
    ComputeOutcome outcome;
    ResultsSummary summary;

    explicit SummaryRun(const DesignInput& d) : prepared(d) {
        ui.onSupport = [](SupportWindowState& s) {
            s.width = "100";
            s.endDistance = "50";
        };
        outcome = RunComputeCommand(prepared.input, prepared.model, prepared.loads(), NoFiles(), ui, record);
        summary = SummarizeResults(prepared.input, prepared.model, record.results, &record.supports);
    }
    PrintedRatios printed(int u) const {
        return PrintedRatiosOf(prepared.input, prepared.model, record.results, &record.supports, u);
    }
};

DesignInput OnFlange(Real gravity, int scheme) {
    DesignInput d = Purlin(ShapeCode::LippedChannel);
    d.supportType = 0;
    d.checkSupport = true;
    d.staticScheme = static_cast<std::int16_t>(scheme);
    SetLoadCase(d, 1, 0, gravity, 0);
    return d;
}

std::vector<std::string> Positions(const ResultsSummary& s) {
    std::vector<std::string> out;
    for (const SummaryRow& row : s.rows) out.push_back(row.span ? "span" : row.support);
    return out;
}

}  // namespace

// The rows follow the report: the span, then the supports A and B of the
// load case; the support check sits in the row of its governing support with
// that support's combination, the other support has its combination alone.
// The simply supported beam has no support check: both supports stand alone.
TEST(ResultsSummary, RowsFollowTheChecksAndSupportsOfTheReport) {
    SummaryRun endSpan(OnFlange(1.5f, SchemeThreeSpanEnd));
    ASSERT_TRUE(endSpan.outcome.run.ok());
    ASSERT_EQ(endSpan.record.results.Check[2].GoverningSupport, " 2");
    EXPECT_EQ(Positions(endSpan.summary), (std::vector<std::string>{"span", "A 1", "B 1"}));
    const auto& rows = endSpan.summary.rows;
    EXPECT_EQ(rows[0].check, 1);
    EXPECT_EQ(rows[0].supportCheck, 0);
    EXPECT_EQ(rows[1].check, 0);
    EXPECT_EQ(rows[1].supportCheck, 1);
    EXPECT_EQ(rows[2].check, 2);
    EXPECT_EQ(rows[2].supportCheck, 2);
    // The lateral-torsional ratio is printed nowhere in the report.
    for (const SummaryRow& row : rows) EXPECT_FALSE(row.ratios[2]) << row.support;

    SummaryRun simple(OnFlange(1.5f, SchemeSimple));
    ASSERT_TRUE(simple.outcome.run.ok());
    EXPECT_EQ(Positions(simple.summary), (std::vector<std::string>{"span", "A 1", "B 1"}));
    EXPECT_EQ(simple.summary.rows[2].check, 0);
    EXPECT_EQ(simple.summary.rows[2].supportCheck, 2);
}

// The governing ratio is the one nearest its own limit among all the report
// prints (the support combination against 1.25), found here independently
// from the printed ratios of every check; the verdict fails exactly for the
// ratios above their limits.
TEST(ResultsSummary, GoverningRatioAndVerdictOverEveryPrintedRatio) {
    for (const Real gravity : {1.0f, 4.0f, 9.0f}) {
        SCOPED_TRACE("q_gr " + std::to_string(gravity));
        SummaryRun run(OnFlange(gravity, SchemeThreeSpanEnd));
        ASSERT_TRUE(run.outcome.run.ok());
        Real largest = -1;
        int largestRatio = 0, largestCheck = 0, above = 0;
        for (int u = 1; u <= run.record.results.CheckCount; ++u) {
            const PrintedRatios r = run.printed(u);
            for (const int ratio : {1, 2, 4, 5, 6}) {
                const auto& judged = r[static_cast<std::size_t>(ratio - 1)];
                if (!judged) continue;
                const Real limit = ratio == 6 ? 1.25f : 1.0f;
                if (judged->value > limit) ++above;
                if (judged->value / limit > largest) {
                    largest = judged->value / limit;
                    largestRatio = ratio;
                    largestCheck = u;
                }
            }
        }
        ASSERT_TRUE(run.summary.governing);
        EXPECT_EQ(run.summary.governing->ratio, largestRatio);
        EXPECT_EQ(run.summary.governing->check, largestCheck);
        EXPECT_FLOAT_EQ(run.summary.governing->value / SummaryRatioLimit(largestRatio), largest);
        EXPECT_EQ(static_cast<int>(run.summary.failing.size()), above);
        EXPECT_EQ(run.summary.satisfied(), above == 0);
        const SummaryRow& row = run.summary.rows[static_cast<std::size_t>(run.summary.governing->row)];
        EXPECT_FLOAT_EQ(row.largest, largest);
        if (gravity == 1.0f) {
            EXPECT_TRUE(run.summary.satisfied());
        }
        if (gravity == 9.0f) {
            EXPECT_FALSE(run.summary.satisfied());
        }
    }
}

// A run without ratios (no checks) has no governing ratio and no verdict.
TEST(ResultsSummary, NoChecksNoGoverningRatio) {
    const Prepared prepared(OnFlange(1.5f, SchemeThreeSpanEnd));
    const DesignResults empty;
    const ResultsSummary s = SummarizeResults(prepared.input, prepared.model, empty, nullptr);
    EXPECT_TRUE(s.rows.empty());
    EXPECT_FALSE(s.governing);
}

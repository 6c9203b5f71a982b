#include <gtest/gtest.h>

#include <cmath>

#include "checks/ComputeCommand.h"
#include "checks/GoverningCheck.h"
#include "checks/LoadSearch.h"
#include "checks/Restraint.h"
#include "checks/ResultsJson.h"
#include "platform/DesignConstants.h"
#include "testing/ComputeTestDesigns.h"

using namespace computetest;

namespace {

// One Compute run of the prepared design with one load case of `load` kN/m.
struct LoadedRun {
    ComputeRecord record;
    ComputeOutcome outcome;
    DesignInput input;

    LoadedRun(const Prepared& p, LoadDirection direction, Real load) : input(p.input) {
        input.loadCaseCount = 1;
        SetLoadCase(input, 1, 0, direction == LoadDirection::Gravity ? load : 0,
                    direction == LoadDirection::Uplift ? load : 0);
        RecordingUserInterface ui;
        outcome = RunComputeCommand(input, p.model, NormalRoofLoads(input), NoFiles(), ui, record);
    }

    std::optional<GoverningCheck> governing(const Prepared& p) const {
        return GoverningCheckOf(input, p.model, record);
    }
};

}  // namespace

// The textbook deflections of a uniformly loaded span with the end moments of
// its scheme.
TEST(LoadSearch, SpanDeflectionCoefficientFollowsBeamTheory) {
    const struct {
        int scheme;
        double expected;
    } cases[] = {
        {SchemeSimple, 5.0 / 384},
        {SchemeTwoSpan, 1.0 / 185},
        {SchemeThreeSpanEnd, 0.0069},
        {SchemeThreeSpanMiddle, 0.00052},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scheme);
        EXPECT_NEAR(SpanDeflectionCoefficient(c.scheme), c.expected, 0.01 * c.expected + 2e-6);
    }
}

// For every shape and both directions: the load found passes every printed
// ratio, 2 % more fails, and it is the check the search names that fails.
TEST(LoadSearch, LargestLoadPassesAndTwoPerCentMoreFailsItsGoverningCheck) {
    for (ShapeCode shape : kOfferedShapes)
        for (LoadDirection direction : {LoadDirection::Gravity, LoadDirection::Uplift}) {
            SCOPED_TRACE(std::to_string(ShapeNumber(shape)) +
                         (direction == LoadDirection::Gravity ? " gravity" : " uplift"));
            const Prepared p(Purlin(shape));
            RecordingUserInterface ui;
            const LoadLimit limit = FindLargestLoad(p.input, p.model, direction, ui);
            ASSERT_TRUE(limit.ok()) << limit.stop->text;
            EXPECT_GT(limit.load, 0.1f);
            EXPECT_LE(limit.computes, 12);

            const LoadedRun at(p, direction, limit.load);
            ASSERT_TRUE(at.outcome.run.ok());
            const auto passing = at.governing(p);
            ASSERT_TRUE(passing);
            EXPECT_LE(passing->utilisation, 1);
            EXPECT_EQ(GoverningCheckName(*passing), limit.governing);

            const LoadedRun above(p, direction, limit.load * 1.02f);
            ASSERT_TRUE(above.outcome.run.ok());
            const auto failing = above.governing(p);
            ASSERT_TRUE(failing);
            EXPECT_GT(failing->utilisation, 1);
            EXPECT_EQ(GoverningCheckName(*failing), limit.governing);
        }
}

// The governing check is the printed ratio nearest its limit: the run passes
// exactly when every printed ratio but the lateral-torsional one holds.
TEST(LoadSearch, GoverningCheckPassesExactlyWhenEveryPrintedRatioHolds) {
    DesignInput d = Purlin(ShapeCode::LippedChannel);
    d.supportType = 0;
    d.checkSupport = true;
    for (int u = 1; u <= 6; ++u) d.supports[u].SupportWidth = 50, d.supports[u].EndDistance = 100;
    const Prepared p(d);
    for (Real load : {0.5f, 1.5f, 2.5f, 4.0f}) {
        SCOPED_TRACE(load);
        const LoadedRun run(p, LoadDirection::Gravity, load);
        ASSERT_TRUE(run.outcome.run.ok());
        bool every = true;
        Real largest = 0;
        for (int u = 1; u <= 2; ++u) {
            const PrintedRatios r = PrintedRatiosOf(run.input, p.model, run.record.results, &run.record.supports, u);
            for (std::size_t i : {0u, 1u, 3u, 4u, 5u})
                if (r[i]) {
                    const Real use = r[i]->value / (i == 5 ? 1.25f : 1.0f);
                    every = every && use <= 1;
                    largest = std::max(largest, use);
                }
        }
        const auto g = run.governing(p);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->passes(), every);
        EXPECT_FLOAT_EQ(g->utilisation, largest);
        EXPECT_NE(g->ratio, 3);
    }
}

// A design that stops at the trial load gives the stop instead of a load.
TEST(LoadSearch, StopOfTheDesignStandsInPlaceOfTheLoad) {
    DesignInput d = Purlin(ShapeCode::LippedChannel);
    d.fastenerSpacing = 0;  // the restraint from the sheeting cannot be formed
    const Prepared p(d);
    RecordingUserInterface ui;
    const LoadLimit limit = FindLargestLoad(p.input, p.model, LoadDirection::Gravity, ui);
    ASSERT_FALSE(limit.ok());
    EXPECT_EQ(limit.stop->text, kZeroFastenerSpacingText);
}

// At the deflection load, w = c·q_z·L⁴/(E·I_eff) with I_eff of the span check
// at that very load is L/200.
TEST(LoadSearch, DeflectionLoadBendsTheSpanToL200) {
    for (int scheme : {SchemeSimple, SchemeThreeSpanEnd}) {
        SCOPED_TRACE(scheme);
        DesignInput d = Purlin(ShapeCode::Sigma);
        d.staticScheme = static_cast<std::int16_t>(scheme);
        const Prepared p(d);
        RecordingUserInterface ui;
        const LoadLimit limit = FindDeflectionLoad(p.input, p.model, ui);
        ASSERT_TRUE(limit.ok());
        const LoadedRun at(p, LoadDirection::Gravity, limit.load);
        const Real L = p.input.elementLength;
        const Real qz = limit.load * std::cos(p.input.roofAngle);
        const Real w = SpanDeflectionCoefficient(scheme) * qz * L * L * L * L /
                       (kYoungModulus * at.record.results.Check[1].IxEffMx);
        EXPECT_NEAR(w, L / 200, 0.005f * L / 200);
    }
}

#include <gtest/gtest.h>

#include "checks/DesignResults.h"
#include "checks/Ratios.h"
#include "report/ReportRatios.h"

using namespace report;

// The report prints the free flange's buckling check only when that flange is
// compressed; the rows go through every sign combination of N, MxCorr and
// sigma_b.
TEST(report_ratios, which_free_flange_buckling_checks_are_printed) {
    CheckResult c;
    c.Position = "s";
    c.AeffN = 800;
    c.WeffTop = 35000;
    c.WeffBottom = 28000;
    c.ChiLT = 0.5f, c.ChiFz = 0.6f, c.ChiAxial = 0.7f;
    RatioSection section;
    section.shapeCode = ShapeCode::LippedChannel;
    section.fyb = 350;
    section.fya = 380;
    section.area = 1000;
    section.freeFlangeW1 = section.freeFlangeW2 = 4000;

    const struct {
        const char* name;
        Real n;
        Real mx;
        char form;
        bool printed;
    } rows[] = {
        {"tension, uplift, flange compressed", 5, 7e6f, 'a', true},
        {"tension, uplift, flange in tension", 300, 1e5f, 'b', false},
        {"no force, gravity", 0, -7e6f, 'c', false},
        {"compression, uplift", -10, 7e6f, 'd', true},
        {"compression, gravity, flange compressed", -300, -1e5f, 'e', true},
        {"compression, gravity, flange in tension", -1, -7e6f, 'f', false},
    };
    for (const auto& row : rows) {
        c.MxCorr = row.mx;
        const FreeFlangeBuckling buckling = FreeFlangeBucklingRatio(c, row.n, section);
        EXPECT_EQ(buckling.form, row.form) << row.name;
        EXPECT_EQ(PrintsFreeFlangeBuckling(buckling, row.n, row.mx), row.printed) << row.name;
    }
}

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/NotionalWidths.h"
#include "testing/ComputeTestDesigns.h"

namespace {

using namespace computetest;

constexpr Real kLengthTol = 1e-3f;  // mm

struct Line {
    OutlinePoint at;
    Real theta = 0;
};

// The tangents of a corner arc at its two ends: the walls' directions θ
// through their real end points. (The sloping web parts of the sigma section
// do not run exactly along their θ, so the lines are taken at the corner.)
Line EndTangent(const OutlineWall& w) { return {{w.x2(), w.y2()}, w.theta()}; }
Line StartTangent(const OutlineWall& w) { return {{w.x1(), w.y1()}, w.theta()}; }

// Where the mid-lines of two straight walls meet (they are not parallel).
OutlinePoint Intersection(const Line& a, const Line& b) {
    const Real ux = std::cos(a.theta), uy = std::sin(a.theta);
    const Real vx = std::cos(b.theta), vy = std::sin(b.theta);
    const Real dx = b.at.x - a.at.x, dy = b.at.y - a.at.y;
    const Real s = (dx * vy - dy * vx) / (ux * vy - uy * vx);
    return {a.at.x + s * ux, a.at.y + s * uy};
}

Real Distance(OutlinePoint a, OutlinePoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

// The notional flat width reaches the midpoints of the corners: each end of a
// straight wall stops short of the intersection of the corner's tangents by
// g_r = r_m (tan(φ/2) − sin(φ/2)), the rule for rounded corners of
// cold-formed sections; a free edge stays where it is.
TEST(SubstituteWalls, reach_the_midpoints_of_the_corners_on_every_shape) {
    for (ShapeCode shape : kOfferedShapes) {
        SCOPED_TRACE("shape " + std::to_string(ShapeNumber(shape)));
        const Prepared p(Purlin(shape));
        const SectionOutline& o = p.model.outline;
        const int n = o.wallCount;
        ASSERT_GE(n, 3);
        const SubstituteWalls walls = ComputeSubstituteWalls(o);

        EXPECT_EQ(walls[1].p1.x, o.walls[1].x1());
        EXPECT_EQ(walls[1].p1.y, o.walls[1].y1());
        EXPECT_EQ(walls[n].p2.x, o.walls[n].x2());
        EXPECT_EQ(walls[n].p2.y, o.walls[n].y2());

        int cornersSeen = 0;
        for (int k = 1; k <= n; ++k) {
            SCOPED_TRACE("wall " + std::to_string(k));
            const OutlineWall& w = o.walls[k];
            if (w.isArc()) {
                EXPECT_EQ(walls[k].bp, 0);
                continue;
            }
            EXPECT_NEAR(walls[k].bp, Distance(walls[k].p1, walls[k].p2), kLengthTol);
            EXPECT_GE(walls[k].bp, Distance({w.x1(), w.y1()}, {w.x2(), w.y2()}) - kLengthTol);

            // The corner after this wall, when a straight wall follows it.
            if (k + 2 > n || !o.walls[k + 1].isArc() || o.walls[k + 2].isArc()) continue;
            const OutlineWall& arc = o.walls[k + 1];
            const Real half = std::fabs(arc.phi()) / 2;
            const Real gr = arc.radius() * (std::tan(half) - std::sin(half));
            const OutlinePoint corner = Intersection(EndTangent(w), StartTangent(o.walls[k + 2]));
            EXPECT_NEAR(Distance(walls[k].p2, corner), gr, kLengthTol);
            EXPECT_NEAR(Distance(walls[k + 2].p1, corner), gr, kLengthTol);
            ++cornersSeen;
        }
        EXPECT_GT(cornersSeen, 0);
    }
}

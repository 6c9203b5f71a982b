#include "checks/DialogPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using namespace picture;

const Colour kBeam{0, 0, 128};
const Size kBox{250, 110};

// Which side of the beam the moment line lies on at `fraction` of the
// picture's width: -1 above (hogging), +1 below (sagging), 0 on the beam.
int MomentSide(const Picture& diagram, double fraction) {
    std::optional<double> beamY;
    for (const Line& l : diagram.itemsOf<Line>())
        if (l.pen.colour == kBeam && l.pen.width == 2 && l.pen.stroke == Stroke::Solid) beamY = l.a.y;
    const std::vector<Path> paths = diagram.itemsOf<Path>();
    if (!beamY || paths.size() != 1) return 99;
    const double x = fraction * kBox.width;
    const PathStep* nearest = nullptr;
    for (const PathStep& s : paths[0].steps)
        if (s.kind == PathStep::Kind::Line && (!nearest || std::fabs(s.to.x - x) < std::fabs(nearest->to.x - x)))
            nearest = &s;
    if (!nearest || std::fabs(nearest->to.y - *beamY) < 0.5) return 0;
    return nearest->to.y < *beamY ? -1 : 1;
}

}  // namespace

// The moment line of each scheme: sagging in the span, hogging towards the
// supports over which the beam is continuous, sagging towards a free end.
TEST(MomentDiagram, HoggingOnlyOverContinuousSupports) {
    struct Case {
        int picture;
        int nearStart, middle, nearEnd;
    };
    const Case cases[] = {
        {1, 1, 1, 1},    // simply supported
        {2, 1, 1, -1},   // continuous over the second support
        {3, -1, 1, -1},  // middle span: continuous over both
    };
    for (const Case& c : cases) {
        const Picture diagram = MomentDiagram(c.picture, kBox);
        EXPECT_EQ(MomentSide(diagram, 0.2), c.nearStart) << "picture " << c.picture;
        EXPECT_EQ(MomentSide(diagram, 0.5), c.middle) << "picture " << c.picture;
        EXPECT_EQ(MomentSide(diagram, 0.8), c.nearEnd) << "picture " << c.picture;
    }
}

// The dialog names the support moments only where the beam is continuous,
// each over its own support, and the span moment under the sagging peak.
TEST(MomentDiagram, NamesTheMomentsWhereTheDialogsColumnsHaveThem) {
    const Picture simple = MomentDiagram(1, kBox), end = MomentDiagram(2, kBox), middle = MomentDiagram(3, kBox);
    for (const Picture* p : {&simple, &end, &middle}) ASSERT_TRUE(p->label("M", "ys"));
    EXPECT_FALSE(simple.label("M", "y1") || simple.label("M", "y2"));
    EXPECT_FALSE(end.label("M", "y1"));
    ASSERT_TRUE(end.label("M", "y2") && middle.label("M", "y1") && middle.label("M", "y2"));
    EXPECT_GT(end.label("M", "y2")->at.x, kBox.width / 2);
    EXPECT_LT(middle.label("M", "y1")->at.x, kBox.width / 2);
    EXPECT_GT(middle.label("M", "y2")->at.x, kBox.width / 2);
    const Text span = *simple.label("M", "ys");
    EXPECT_NEAR(span.at.x + 10, kBox.width / 2, kBox.width * 0.02);  // the middle of the simple span
}

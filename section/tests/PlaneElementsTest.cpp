/*
 * Tests the plane-element and stiffener steps on outlines built from step-test inputs and moved to
 * their centroid. ComputePlaneElements walks the outline into a 1-based table of elements, each
 * with its first and last walls, class, width and b/t limit. It reports slenderness through a
 * recording user interface, or stops and returns a message when it meets a wall it cannot place.
 * FindStiffenerGroups has to run before ComputeStiffenerProperties, which fills the area, centroid
 * and moments of the groups it found. CheckLipLength is fed an outline that has not been shifted
 * to the centroid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/DesignConstants.h"
#include "section/PlaneElements.h"
#include "section/SectionOutline.h"
#include "section/SectionProperties.h"
#include "testing/RecordingUserInterface.h"
#include "testing/StepTestInputs.h"

namespace {

// Shared tolerance for the widths and areas below; the angle projections and relative moments use
// their own tolerances.
constexpr double kTolerance = 1e-3;  // mm, mm²

// Builds the outline and moves it to the centroid, the frame the plane-element and stiffener
// functions get in these tests. Area and centroid are computed with the input's thickness first,
// because the shift reads them from props.
SectionOutline CentroidalOutline(const DesignInput& in) {
    SectionOutline outline = BuildSectionOutline(in);
    SectionProperties props;
    ComputeAreaAndCentroid(outline, in.thickness, props);
    ShiftToCentroid(outline, props);
    return outline;
}

// Keeps only the texts, so one run's warnings can be compared in order, as a single list, against
// the expected texts.
std::vector<std::string> Texts(const RecordingUserInterface& ui) {
    std::vector<std::string> texts;
    for (const Message& m : ui.messages) texts.push_back(m.text);
    return texts;
}

}  // namespace

// A corner projects R·sin(|phi|/2): a quarter circle of R = 3 gives 3·sin(π/4), about 2.121, and
// an arc of -0.5 rad gives 3·sin(0.25). A default wall is straight and projects nothing.
TEST(PlaneElements, CornerProjectionReachesTheMidpointOfTheArc) {
    OutlineWall arc;
    arc.kind = WallKind::MainCorner;
    arc.phi() = kPi / 2;
    arc.radius() = 3;
    EXPECT_NEAR(CornerProjection(arc), 3 * std::sin(std::numbers::pi / 4), 1e-6);
    arc.phi() = -0.5f;  // clockwise arcs project the same way
    EXPECT_NEAR(CornerProjection(arc), 3 * std::sin(0.25), 1e-6);
    OutlineWall straight;
    EXPECT_EQ(CornerProjection(straight), 0);
}

TEST(PlaneElements, ChannelWebRunsBetweenTheCornerMidpoints) {
    // The widths below use a centreline corner radius of 3 for this channel.
    const DesignInput in = steptest::Channel(200, 70, 20, 2, 2);
    RecordingUserInterface ui;
    PlaneElementTable table;
    std::ostringstream trace;
    // A trace stream is passed so the formatted output can be checked at the end; a channel within
    // its limits raises no messages.
    ASSERT_TRUE(ComputePlaneElements(CentroidalOutline(in), in.thickness, ui, table, &trace).ok());
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(table.count, 3);
    // Rows are 1-based: flange, web and flange begin at walls 3, 5 and 7, the straight walls after
    // the corners. Their classes are 2, 3 and 2.
    const std::vector<std::pair<int, Real>> expected = {{3, 2}, {5, 3}, {7, 2}};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(table.rows[k].firstWall, expected[k - 1].first);
        EXPECT_EQ(table.rows[k].elementClass, expected[k - 1].second);
    }
    // The web is measured between corner midpoints, so at each end its 198 mm centreline run loses
    // R·(1 - sin 45°) with R = 3: 198 - 6·0.2929 ≈ 196.243.
    EXPECT_NEAR(table.rows[2].width, 198 - 6 * (1 - std::sin(std::numbers::pi / 4)), kTolerance);
    // Flange: from the lip corner's midpoint to the main corner's midpoint.
    EXPECT_NEAR(table.rows[1].width, (68 - 3) - 3 + 2 * 3 * std::sin(std::numbers::pi / 4), kTolerance);
    // A flange with a single lip is limited to b/t = 60 and a web to 500.
    EXPECT_EQ(table.rows[1].limit, 60);
    EXPECT_EQ(table.rows[2].limit, 500);
    // Only checks that the trace holds some indented output, not its exact layout.
    EXPECT_NE(trace.str().find("    "), std::string::npos);
}

TEST(PlaneElements, SigmaWebIsOneElementAcrossTheStiffener) {
    const DesignInput in = steptest::Sigma();
    const SectionOutline outline = CentroidalOutline(in);
    RecordingUserInterface ui;
    PlaneElementTable table;
    ASSERT_TRUE(ComputePlaneElements(outline, in.thickness, ui, table).ok());
    ASSERT_EQ(table.count, 3);
    const PlaneElement& web = table.rows[2];
    // The web spans walls 5 to 13, so the V stiffener walls inside it stay part of one element,
    // and the lower flange starts at wall 15.
    EXPECT_EQ(web.firstWall, 5);
    EXPECT_EQ(web.lastWall, 13);
    EXPECT_EQ(table.rows[3].firstWall, 15);
    // Straight down the web line, from corner midpoint to corner midpoint.
    EXPECT_NEAR(web.xStart, web.xEnd, kTolerance);
    // 297.5 mm centreline run less 2·R·(1 - sin 45°) with R = 4.25.
    EXPECT_NEAR(web.width, 297.5 - 2 * 4.25 * (1 - std::sin(std::numbers::pi / 4)), kTolerance);
}

TEST(PlaneElements, SlendernessWarnings) {
    struct Case {
        const char* name;
        DesignInput input;
        std::vector<std::string> texts;
    };
    // Each element over its limit adds one message. A channel with both flanges too wide therefore
    // expects the horizontal text twice, and a web that is too tall expects the vertical text
    // once.
    const std::string horizontal = kHorizontalTooSlender, vertical = kVerticalTooSlender;
    const std::vector<Case> cases = {
        {"channel flange b = 150, t = 2 above 60", steptest::Channel(200, 150, 40, 2, 2), {horizontal, horizontal}},
        {"channel flange b/t just under 60", steptest::Channel(200, 120, 30, 2, 2), {}},
        {"web above 500", steptest::Channel(1100, 70, 20, 2, 2), {vertical}},
        {"double-lip flange allows 90",
         [] {
             DesignInput in = steptest::DoubleLipChannel();
             in.dimB = 200;  // b_p/t about 79
             return in;
         }(),
         {}},
        {"double-lip flange above 90",
         [] {
             DesignInput in = steptest::DoubleLipChannel();
             in.dimB = 240;
             return in;
         }(),
         {horizontal, horizontal}},
    };
    // Every case must still succeed, since a limit that is exceeded warns but does not stop the
    // step; each warning is an error with the caption shown.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RecordingUserInterface ui;
        PlaneElementTable table;
        EXPECT_TRUE(ComputePlaneElements(CentroidalOutline(k.input), k.input.thickness, ui, table).ok());
        EXPECT_EQ(Texts(ui), k.texts);
        for (const Message& m : ui.messages) {
            EXPECT_EQ(m.icon, MessageIcon::Error);
            EXPECT_EQ(m.caption, "UWAGA");
        }
    }
}

// Relabelling a lip as plate element 1 of class 2 makes the walk meet a flange at a position where
// none is defined. The step stops and returns the message instead of showing it on the interface.
TEST(PlaneElements, FlangeAtAnUndefinedPositionStopsTheStep) {
    SectionOutline outline = CentroidalOutline(steptest::Channel());
    outline.walls[1].plateElement = 1;  // the first lip posing as a flange
    outline.walls[1].elementClass = 2;
    RecordingUserInterface ui;
    PlaneElementTable table;
    const Step walked = ComputePlaneElements(outline, 2, ui, table);
    ASSERT_TRUE(walked.stopped());
    EXPECT_EQ(walked.stop().message, (Message{"Nieokreslona scianka typu 2", MessageIcon::Error, "UWAGA"}));
    EXPECT_TRUE(ui.messages.empty());
}

// Groups are inclusive, 1-based wall ranges. A lip goes with its corner; the double-lip channel's
// return lip, extra bend, lip and corner form one group; each half of the sigma's V is a group.
// Notional widths are listed by the straight wall they belong to.
TEST(PlaneElements, StiffenerGroupsAndNotionalWidthsPerShape) {
    struct Case {
        const char* name;
        DesignInput input;
        std::vector<std::pair<int, int>> groups;
        std::vector<int> widthWalls;
    };
    const std::vector<Case> cases = {
        {"lipped channel", steptest::Channel(), {{1, 2}, {8, 9}}, {3, 5, 7}},
        {"double-lip channel", steptest::DoubleLipChannel(20), {{1, 4}, {10, 13}}, {5, 7, 9}},
        {"sigma", steptest::Sigma(), {{1, 2}, {6, 8}, {10, 12}, {16, 17}}, {3, 5, 9, 13, 15}},
        {"lipped Z", steptest::LippedZ(), {{1, 2}, {8, 9}}, {3, 5, 7}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        StiffenerGroups groups;
        NotionalWidths widths;
        FindStiffenerGroups(CentroidalOutline(k.input), groups, widths);
        std::vector<std::pair<int, int>> found;
        for (int g = 1; g <= groups.stiffenerGroupCount; ++g)
            found.emplace_back(groups.groups[g].firstWall, groups.groups[g].lastWall);
        EXPECT_EQ(found, k.groups);
        std::vector<int> walls;
        for (int w = 1; w <= widths.count; ++w) walls.push_back(widths.wall[w]);
        EXPECT_EQ(walls, k.widthWalls);
    }
}

TEST(PlaneElements, ChannelLipStiffenerAreaCentroidAndParallelMoment) {
    const DesignInput in = steptest::Channel(200, 70, 20, 2, 2);
    const SectionOutline outline = CentroidalOutline(in);
    StiffenerGroups groups;
    NotionalWidths widths;
    FindStiffenerGroups(outline, groups, widths);
    std::ostringstream trace;
    // Needs the groups found just above; the trace gets one line per group.
    ComputeStiffenerProperties(outline, in.thickness, groups, &trace);
    const StiffenerGroup& upper = groups.groups[1];
    const StiffenerGroup& lower = groups.groups[2];
    // Lip 16 mm straight plus a quarter circle of R = 3 as 22 chords.
    const double arc = 22 * 2 * 3 * std::sin(std::numbers::pi / 4 / 22);
    EXPECT_NEAR(upper.stiffenerArea, 2 * (16 + arc), kTolerance);
    EXPECT_NEAR(lower.stiffenerArea, upper.stiffenerArea, kTolerance);
    // Symmetric about the horizontal axis.
    EXPECT_NEAR(lower.stiffenerCentroidY, -upper.stiffenerCentroidY, kTolerance);
    EXPECT_NEAR(lower.stiffenerCentroidX, upper.stiffenerCentroidX, kTolerance);
    EXPECT_GT(upper.stiffenerCentroidY, 0);
    // The flange is horizontal: the parallel axis is the horizontal one.
    EXPECT_NEAR(upper.stiffenerIparallel, upper.stiffenerJx, 1e-3 * upper.stiffenerJx);
    // The trace line for group 1 names the group and its wall range before the area.
    EXPECT_NE(trace.str().find("Usztywnienie 1  Elementy 1...2  A="), std::string::npos) << trace.str();
}

TEST(PlaneElements, SigmaWebStiffenerParallelMomentIsAboutTheVerticalAxis) {
    const DesignInput in = steptest::Sigma();
    const SectionOutline outline = CentroidalOutline(in);
    StiffenerGroups groups;
    NotionalWidths widths;
    FindStiffenerGroups(outline, groups, widths);
    ComputeStiffenerProperties(outline, in.thickness, groups);
    const StiffenerGroup& bend = groups.groups[2];
    // At the sigma's web bend the stiffener lies along the vertical web, so its parallel moment
    // matches Jy; the absolute term covers a Jy near zero.
    EXPECT_NEAR(bend.stiffenerIparallel, bend.stiffenerJy, 1e-3 * bend.stiffenerJy + 1e-3);
}

TEST(PlaneElements, LipCheck) {
    struct Case {
        const char* name;
        DesignInput input;
        bool warns;
    };
    // The lip must be at least 0.2 of the larger flange. For the Z that is 0.2·78 = 15.6, so c =
    // 15 warns and 16 passes, whichever flange is the larger. For the channel it is 0.2·70 = 14,
    // so 13 warns and 14.5 passes.
    const std::vector<Case> cases = {
        {"Z b1 = 80, b2 = 60, cz = 15 < 0.2·78", steptest::LippedZ(80, 60, 15), true},
        {"Z b1 = 80, b2 = 60, cz = 16", steptest::LippedZ(80, 60, 16), false},
        {"Z uses the larger flange (lower)", steptest::LippedZ(60, 80, 15), true},
        {"channel c = 13 < 0.2·70", steptest::Channel(200, 70, 13), true},
        {"channel c = 14.5", steptest::Channel(200, 70, 14.5f), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RecordingUserInterface ui;
        // Returns true when the lip passes; a failing lip shows exactly one warning.
        EXPECT_EQ(CheckLipLength(BuildSectionOutline(k.input), k.input, ui), !k.warns);
        if (!k.warns) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], (Message{"Nie spełniony warunek c>=0.2b\nUsztywnienie półki może być za wiotkie.",
                                           MessageIcon::Warning, "UWAGA:"}));
    }
}

/*
 * Covers the load-table path for one section. A sections CSV is parsed into TableSection rows and
 * a first:last:step text into a list of spans. ComputeLoadTableBlock then fills one cell per span
 * with the gravity, uplift and L/200 loads, or with the stop that ended that span. LoadTableCsv
 * writes the blocks out as rows.
 */
#include <gtest/gtest.h>

#include <limits>

#include "checks/LoadTable.h"
#include "input/AcceptChecks.h"
#include "section/SectionStep.h"
#include "testing/ExampleDesigns.h"
#include "testing/RecordingUserInterface.h"

namespace {

// The locale is set to '.' as the decimal separator, so that fields such as "2.5" read as the
// tests expect.
InputEnvironment Env() {
    InputEnvironment env;
    env.locale = NumberLocale{'.'};
    return env;
}

// Sets only the name and t, r, h, b, c; every other field keeps the TableSection default.
TableSection Channel200() {
    TableSection s;
    s.name = "C200-2";
    s.t = 2, s.r = 3, s.h = 200, s.b = 70, s.c = 20;
    return s;
}

}  // namespace

// A blank CRLF line after the header is skipped, and both CRLF and bare LF line ends are accepted.
// Names are trimmed, so " Z200-2 " reads as "Z200-2". Empty numeric fields read as 0, so the first
// row gets F 20 but G and angle 0. Shape 8 maps to Sigma and 10 to LippedZ.
TEST(LoadTable, SectionsFileIsReadWithBlankFieldsAsZero) {
    const SectionsFile file = ParseSectionsCsv("name,shape,t,r,h,b,c,D,E,F,G,angle\r\n"
                                               "\r\n"
                                               "S300-2.5,8,2.5,4,300,75,20,60,100,20,,\r\n"
                                               " Z200-2 ,10,2,3,200,70,20,62,,,,15\n");
    ASSERT_TRUE(file.ok()) << file.error;
    ASSERT_EQ(file.sections.size(), 2u);
    const TableSection& s = file.sections[0];
    EXPECT_EQ(s.name, "S300-2.5");
    EXPECT_EQ(s.shape, ShapeCode::Sigma);
    EXPECT_EQ(s.t, 2.5f);
    EXPECT_EQ(s.r, 4);
    EXPECT_EQ(s.F, 20);
    EXPECT_EQ(s.G, 0);
    EXPECT_EQ(s.angle, 0);
    EXPECT_EQ(file.sections[1].name, "Z200-2");
    EXPECT_EQ(file.sections[1].shape, ShapeCode::LippedZ);
    EXPECT_EQ(file.sections[1].angle, 15);
}

TEST(LoadTable, SectionsFileErrorsNameTheLine) {
    const struct {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"empty", "", "the file is empty; the header must be name,shape,t,r,h,b,c,D,E,F,G,angle"},
        {"header", "name,shape,t\n", "line 1: the header must be name,shape,t,r,h,b,c,D,E,F,G,angle"},
        {"fields", "name,shape,t,r,h,b,c,D,E,F,G,angle\nC,6,2,3,200,70,20,,,,\n",
         "line 2: 12 fields expected, 11 found"},
        {"name", "name,shape,t,r,h,b,c,D,E,F,G,angle\n,6,2,3,200,70,20,,,,,\n", "line 2: the section has no name"},
        {"shape", "name,shape,t,r,h,b,c,D,E,F,G,angle\nC,9,2,3,200,70,20,,,,,\n",
         "line 2: the shape must be 6, 7, 8 or 10"},
        {"number", "name,shape,t,r,h,b,c,D,E,F,G,angle\n\nC,6,2,3,2O0,70,20,,,,,\n", "line 3: field 5 is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseSectionsCsv(c.text).error, c.error);
    }
}

// The last span is included only when a whole number of steps reaches it, so 3000:3900:500 gives
// 3000 and 3500. Inputs are rejected when they have two or four fields, run downwards, use a zero
// step, start at 0, end as high as 40000, or hold letters or decimals.
TEST(LoadTable, SpansRunFromFirstToLastByStep) {
    EXPECT_EQ(ParseSpans("3000:4000:250"), (std::vector<int>{3000, 3250, 3500, 3750, 4000}));
    EXPECT_EQ(ParseSpans("3000:3900:500"), (std::vector<int>{3000, 3500}));
    EXPECT_EQ(ParseSpans("6000:6000:1"), (std::vector<int>{6000}));
    for (const char* wrong : {"3000:9000", "9000:3000:250", "3000:9000:0", "0:9000:250", "3000:40000:250", "a:b:c",
                              "3000:9000:250:1", "3000.5:9000:250"})
        EXPECT_FALSE(ParseSpans(wrong)) << wrong;
}

// A section over several spans gives the same cells as the section at each
// span alone: nothing of one span leaks into the next.
TEST(LoadTable, SectionOverSpansEqualsEachSpanAlone) {
    const DesignInput design = exampledesign::AcceptedChannel();
    RecordingUserInterface ui;
    const std::vector<int> spans{5000, 6500, 8000};
    // Each span is then computed alone with the same design and section. The loads are compared
    // for exact equality, so any state carried from one span into the next would show as a
    // difference.
    const LoadTableBlock together = ComputeLoadTableBlock(design, Env(), Channel200(), spans, ui);
    ASSERT_EQ(together.cells.size(), 3u);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(spans[i]);
        const LoadTableBlock alone = ComputeLoadTableBlock(design, Env(), Channel200(), {spans[i]}, ui);
        const LoadTableCell& a = together.cells[i];
        const LoadTableCell& b = alone.cells[0];
        ASSERT_FALSE(a.stop);
        EXPECT_EQ(a.span, spans[i]);
        EXPECT_EQ(a.gravity.load, b.gravity.load);
        EXPECT_EQ(a.gravity.governing, b.gravity.governing);
        EXPECT_EQ(a.uplift.load, b.uplift.load);
        EXPECT_EQ(a.deflection.load, b.deflection.load);
    }
    // The block carries the design's fyb and a steel name alongside its cells.
    EXPECT_EQ(together.fyb, design.fyb);
    EXPECT_FALSE(together.steelName.empty());
    // Longer spans carry less.
    EXPECT_GT(together.cells[0].gravity.load, together.cells[1].gravity.load);
    EXPECT_GT(together.cells[1].gravity.load, together.cells[2].gravity.load);
    EXPECT_GT(together.cells[1].deflection.load, together.cells[2].deflection.load);
}

// A section Accept refuses stops every span with Accept's text; a span too
// short for the sheeting's shear stiffness stops that span alone.
TEST(LoadTable, StopsOfTheDesignFillTheirCells) {
    const DesignInput design = exampledesign::AcceptedChannel();
    RecordingUserInterface ui;
    TableSection thin = Channel200();
    thin.t = 0;
    // A thickness of 0 is refused before any span is computed, so every cell carries the same
    // kThicknessPositiveText stop.
    const LoadTableBlock refused = ComputeLoadTableBlock(design, Env(), thin, {5000, 6000}, ui);
    for (const LoadTableCell& cell : refused.cells) {
        ASSERT_TRUE(cell.stop);
        EXPECT_EQ(cell.stop->text, kThicknessPositiveText);
    }

    TableSection deep = Channel200();
    deep.h = 300, deep.t = 3;
    // The deeper, thicker section stops at the 1500 span with kSheetingTooSoft but still gives a
    // positive load at 7000. This shows that a stop belongs to its own cell only.
    const LoadTableBlock block = ComputeLoadTableBlock(design, Env(), deep, {1500, 7000}, ui);
    ASSERT_TRUE(block.cells[0].stop);
    EXPECT_EQ(block.cells[0].stop->text, kSheetingTooSoft);
    EXPECT_FALSE(block.cells[1].stop);
    EXPECT_GT(block.cells[1].gravity.load, 0);
}

// Loads are cut to two decimals, so 3.4799 is written as 3.47, and an infinite deflection load is
// written as "-". A name containing a comma is quoted. In a stop text, quotes are doubled and the
// CRLF becomes a space. A whole-cell stop fills every load column and leaves both governing
// columns empty; a stop on uplift alone fills only that column.
TEST(LoadTable, CsvRoundsLoadsDownAndQuotesStops) {
    LoadTableBlock block;
    block.section = "C200,2";
    LoadTableCell loads;
    loads.span = 6000;
    loads.gravity.load = 3.4799f, loads.gravity.governing = "u2 free flange";
    loads.uplift.load = 2.0f, loads.uplift.governing = "u1 10.3b";
    loads.deflection.load = std::numeric_limits<Real>::infinity();
    LoadTableCell stopped;
    stopped.span = 6250;
    stopped.stop = Message{"Momenty \"My\"\r\nrozkład", MessageIcon::Error, "UWAGA"};
    LoadTableCell upliftStop = loads;
    upliftStop.span = 6500;
    upliftStop.uplift.stop = Message{"Brak", MessageIcon::Error, "UWAGA"};
    block.cells = {loads, stopped, upliftStop};
    EXPECT_EQ(LoadTableCsv({block}),
              "section,span_mm,q_gravity_kN_m,governing_gravity,q_uplift_kN_m,governing_uplift,q_L200_kN_m\n"
              "\"C200,2\",6000,3.47,u2 free flange,2.00,u1 10.3b,-\n"
              "\"C200,2\",6250,\"Momenty \"\"My\"\" rozkład\",,\"Momenty \"\"My\"\" rozkład\",,"
              "\"Momenty \"\"My\"\" rozkład\"\n"
              "\"C200,2\",6500,3.47,u2 free flange,\"Brak\",,-\n");
}

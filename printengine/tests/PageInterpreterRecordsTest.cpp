// Record semantics: fonts, positions, lines, shapes, pens, faces, the preview's
// second pass and the device's failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "printengine/PageInterpreterImpl.h"
#include "printengine/tests/InterpreterHarness.h"

using namespace folior;
using namespace folior::testing;

namespace {

// Galley y in device pixels: the millimetre value scaled by px plus the top offset kInitialY. As
// the comments below note, px truncates, so px(1.45) is 34.
int galleyPx(Real mm) { return A4Layout::px(mm) + A4Layout::kInitialY; }
// Column x in device pixels, the horizontal counterpart of galleyPx, offset by kInitialX.
int columnPx(Real mm) { return A4Layout::px(mm) + A4Layout::kInitialX; }

// One text direction: the cosine and sine given in a font record and the escapement expected in
// tenths of a degree. For example, cos -0.5 with sin 0.866 is 120 degrees, so 1200.
struct DirectionCase {
    const char* name;
    Real cosa;
    Real sina;
    int escapement;
};

class TextDirection : public ::testing::TestWithParam<DirectionCase> {};

// Checks escapementOf on its own, then again through a text record whose seventh and eighth fields
// carry the cosine and sine.
TEST_P(TextDirection, gives_the_escapement) {
    const auto& c = GetParam();
    EXPECT_EQ(escapementOf(c.cosa, c.sina), c.escapement);
    RunSetup setup;
    // std::to_string writes six decimals, so the record carries values such as 0.866025, which
    // must still give the listed escapement.
    setup.first = {"3,20.,50.,1,1.6,3.5," + std::to_string(c.cosa) + "," + std::to_string(c.sina) + ",0,0,0,400,5",
                   "Obrot"};
    JobRun run;
    interpret(setup, run);
    const FontSpec& f = run.device.texts().at(0)->font;
    // A magnitude of Cosa above 1 means horizontal text.
    const int expected = std::abs(c.cosa) > 1 ? 0 : c.escapement;
    EXPECT_EQ(f.escapement, expected);
    // Orientation is expected to follow the escapement, so glyphs turn with the line.
    EXPECT_EQ(f.orientation, expected);
}

// The quadrant cases check that each full turn of 360 degrees comes out in the right quarter and
// not folded into the first.
INSTANTIATE_TEST_SUITE_P(page_interpreter, TextDirection,
                         ::testing::Values(DirectionCase{"horizontal", 1.f, 0.f, 0},
                                           DirectionCase{"upwards", 0.f, 1.f, 900},
                                           DirectionCase{"upside_down", -1.f, 0.f, 1800},
                                           DirectionCase{"downwards", 0.f, -1.f, 2700},
                                           DirectionCase{"second_quadrant", -0.5f, 0.8660254f, 1200},
                                           DirectionCase{"third_quadrant", -0.5f, -0.8660254f, 2400},
                                           DirectionCase{"fourth_quadrant", 0.8660254f, -0.5f, 3300},
                                           DirectionCase{"cos_above_one", 2.f, 5.f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fields after the pen are width, height, cos, sin, italic, underline, strike-out, weight and
// face. Blank fields keep the previous value. Weights 100 and 900 come out as 400, while 200 and
// 700 pass through unchanged.
TEST(page_interpreter, font_record_fields_make_the_logical_font) {
    RunSetup setup;
    setup.first = {
        "3,20.,50.,2,1.6,3.5,1.,0.,1,0,1,700,3",
        "Pogrubiona",
        "3,20.,60.,1,,,,,0,1,0,100,",
        "Waga 100",  // blank sizes keep; weight 100 becomes 400
        "3,20.,70.,1,,,,,0,0,0,,5",
        "Waga zostaje",  // blank weight keeps
        "3,20.,80.,1,,,,,0,0,0,900,2",
        "Waga 900",
        "8,1",
        "3,20.,90.,1,,,,,0,0,0,200,Times New Roman CE",
        "Cyrylica",
    };
    JobRun run;
    interpret(setup, run);
    const auto texts = run.device.texts();
    ASSERT_EQ(texts.size(), 5u);
    const FontSpec& bold = texts[0]->font;
    // The height is stored negated, while the width stays positive.
    EXPECT_EQ(bold.height, -A4Layout::px(3.5f));
    EXPECT_EQ(bold.width, A4Layout::px(1.6f));
    EXPECT_EQ(bold.weight, 700);
    EXPECT_TRUE(bold.italic);
    EXPECT_FALSE(bold.underline);
    EXPECT_TRUE(bold.strikeOut);
    EXPECT_EQ(bold.face, "Times New Roman CE");
    EXPECT_EQ(bold.charSet, 238);
    // The pen field is 2 here. The later records leave it unchanged and only the first text's
    // colour is checked.
    EXPECT_EQ(texts[0]->colour, (Rgb{0, 0, 255}));  // pen 2 is blue and sets the text colour
    EXPECT_EQ(texts[1]->font.weight, 400);
    EXPECT_EQ(texts[1]->font.height, bold.height);
    EXPECT_TRUE(texts[1]->font.underline);
    EXPECT_EQ(texts[1]->font.face, "Times New Roman CE");  // blank face keeps
    EXPECT_EQ(texts[2]->font.weight, 400);
    EXPECT_EQ(texts[2]->font.face, "Arial CE");
    EXPECT_EQ(texts[3]->font.weight, 400);
    EXPECT_EQ(texts[3]->font.face, "Symbol");
    EXPECT_EQ(texts[4]->font.weight, 200);
    EXPECT_EQ(texts[4]->font.face, "TimesNewRomanCE");  // the comma form drops blanks
    // After the "8,1" record the character set is 204, and a face given by name loses its blanks.
    EXPECT_EQ(texts[4]->font.charSet, 204);
}

// A blank x continues after the previous text. "@1." and "@-1." move the baseline one millimetre
// down and back up, relative to the current position.
TEST(page_interpreter, subscript_and_continuation_on_one_baseline) {
    RunSetup setup;
    setup.first = {"3,20.,50.,1,1.45,3.0,1.,0.,0,0,0,400,5", "M", "3,,@1.,1,1.37,2.6,1.,0.,0,0,0,400,5", "y,Ed",
                   "3,,@-1.,1,0.5,2.6,1.,0.,0,0,0,400,5",    " ", "3,,,1,1.45,3.0,1.,0.,0,0,0,400,5",    "= 5"};
    JobRun run;
    interpret(setup, run);
    const int x0 = columnPx(20.f);
    const int y0 = galleyPx(50.f);
    const int w145 = A4Layout::px(1.45f);  // 34
    const int w137 = A4Layout::px(1.37f);  // 32
    const int w05 = A4Layout::px(0.5f);    // 11
    const int down = A4Layout::px(1.f);    // 23
    // "M" advances by one 34-pixel cell and "y,Ed" by four 32-pixel cells. The comma stays part of
    // the text, because text lines are not split on commas.
    EXPECT_EQ(placedTexts(run.device), (std::vector<PlacedText>{{1, x0, y0, "M"},
                                                                {1, x0 + w145, y0 + down, "y,Ed"},
                                                                {1, x0 + w145 + 4 * w137, y0, " "},
                                                                {1, x0 + w145 + 4 * w137 + w05, y0, "= 5"}}));
    const auto texts = run.device.texts();
    EXPECT_EQ(texts[1]->font.height, -A4Layout::px(2.6f));
    EXPECT_EQ(texts[3]->font.height, -A4Layout::px(3.0f));
}

// Only the Font events before the first Text event are allowed. Remaking an identical font would
// add one after it.
TEST(page_interpreter, same_attributes_keep_the_font_without_remaking_it) {
    RunSetup setup;
    setup.first = {
        "3,20.,50.,1,1.6,3.5,1.,0.,0,0,0,400,5", "A", "3,20.,60.,1,1.6,3.5,1.,0.,0,0,0,400", "B", "3,20.,70.,1", "C"};
    JobRun run;
    interpret(setup, run);
    // "B" repeats the attributes with a blank face column and "C" has no
    // font fields: no font is made or selected after "A"'s.
    const auto& events = run.device.events;
    const auto firstText =
        std::find_if(events.begin(), events.end(), [](const Event& e) { return e.kind == EventKind::Text; });
    EXPECT_TRUE(std::none_of(firstText, events.end(), [](const Event& e) { return e.kind == EventKind::Font; }));
    EXPECT_EQ(run.device.texts().size(), 3u);
}

// The 0.5 mm width makes the 600 characters wrap over several lines. Only 512 of them are drawn in
// total, summed over every line except the last.
TEST(page_interpreter, long_and_empty_text_lines) {
    RunSetup setup;
    setup.first = {"3,20.,50.,1,0.5,1.,1.,0.,0,0,0,400,5", std::string(600, 'a'), "3,20.,150.,1", ""};
    JobRun run;
    interpret(setup, run);
    std::size_t printed = 0;
    const auto texts = placedTexts(run.device);
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) printed += texts[i].text.size();
    EXPECT_EQ(printed, 512u);
    // An empty text line is drawn as a single space, not skipped.
    EXPECT_EQ(texts.back().text, " ");
}

// "$" measures from the far edge: the right end of the line width for x, and the bottom of kMaxY
// for y. A blank y keeps the previous y. "@2." continues two millimetres after the six advances of
// "Stopka".
TEST(page_interpreter, text_from_the_far_edges_and_relative_x) {
    RunSetup setup;
    setup.first = {"3,$-30.,$-5.,1,1.6,3.5,1.,0.,0,0,0,400,5", "Stopka", "3,@2.,,1", "dalej"};
    JobRun run;
    interpret(setup, run);
    // The negative offset is scaled with kScale and truncated toward zero.
    const int x = A4Layout::kInitialX + A4Layout::kLineWidth + static_cast<int>(-30.f * A4Layout::kScale);
    const int y = A4Layout::kInitialY + A4Layout::kMaxY + static_cast<int>(-5.f * A4Layout::kScale);
    const int advance = A4Layout::px(1.6f);
    EXPECT_EQ(placedTexts(run.device),
              (std::vector<PlacedText>{{1, x, y, "Stopka"}, {1, x + 6 * advance + A4Layout::px(2.f), y, "dalej"}}));
}

// Line records are type, x, y, draw flag and pen. The first record only moves, the third draws
// with pen 3, and "1,,," draws again to the origin. Frame records (type 14) use the same flag.
TEST(page_interpreter, line_draw_flag_and_frame_lines) {
    RunSetup setup;
    setup.first = {"1,10.,10.,0,1", "1,20.,10.,,1", "1,30.,10.,1,3", "1,,,", "14,178.,$0,0", "14,178.,$-0.1,1"};
    JobRun run;
    interpret(setup, run);
    const auto lines = run.device.ofKind(EventKind::Line);
    // Three lines are expected: one from the pen 3 record, one from the blank record and one from
    // the second frame record.
    ASSERT_EQ(lines.size(), 3u);
    // A blank flag after a 0 only moves; flag 1 draws from the reference point.
    EXPECT_EQ(lines[0]->from, (Point{columnPx(20.f), galleyPx(10.f)}));
    EXPECT_EQ(lines[0]->to, (Point{columnPx(30.f), galleyPx(10.f)}));
    // Blank coordinates mean 0; the flag 1 is kept.
    EXPECT_EQ(lines[1]->to, (Point{columnPx(0.f), galleyPx(0.f)}));
    // "$0" is the bottom edge; the frame line after it goes 0.1 mm upwards.
    const Point bottom{columnPx(178.f), A4Layout::kInitialY + A4Layout::kMaxY};
    EXPECT_EQ(lines[2]->from, bottom);
    EXPECT_EQ(lines[2]->to, (Point{bottom.x, bottom.y + static_cast<int>(-0.1f * A4Layout::kScale)}));
    // The last pen selected is pen 3: green, with width px(0.2) = 4.
    EXPECT_EQ(run.device.ofKind(EventKind::Pen).back()->pen, (PenSpec{Rgb{0, 187, 0}, A4Layout::px(0.2f)}));
}

// Shape records are type, centre x, centre y, pen, width, height and a last field. For ellipses
// the width and height act as half-axes around the centre; for the rectangle they are the full
// side.
TEST(page_interpreter, ellipses_and_rectangles) {
    RunSetup setup;
    setup.first = {"4,50.,60.,3,10.,5.,1", "6,50.,60.,,,0,0", "4,100.,60.,,,,"};
    JobRun run;
    interpret(setup, run);
    const Point c{columnPx(50.f), galleyPx(60.f)};
    const auto ellipses = run.device.ofKind(EventKind::Ellipse);
    const auto rectangles = run.device.ofKind(EventKind::Rectangle);
    ASSERT_EQ(ellipses.size(), 2u);
    ASSERT_EQ(rectangles.size(), 1u);
    const int u = static_cast<int>(10.f * A4Layout::kScale);
    const int v = static_cast<int>(5.f * A4Layout::kScale);
    // The first ellipse spans 10 mm on each side across and 5 mm on each side up and down.
    EXPECT_EQ(ellipses[0]->box, (Box{c.x - u, c.y - v, c.x + u, c.y + v}));
    // Width kept (10), height 0: a square of side 10 and the kept height becomes 10.
    const int half = static_cast<int>(10.f * A4Layout::kScale * 0.5f);
    EXPECT_EQ(rectangles[0]->box, (Box{c.x - half, c.y - half, c.x + half, c.y + half}));
    const Point c2{columnPx(100.f), galleyPx(60.f)};
    // The last ellipse has blank sizes, so it takes width 10 and the height 10 left by the
    // rectangle: a circle.
    EXPECT_EQ(ellipses[1]->box, (Box{c2.x - u, c2.y - u, c2.x + u, c2.y + u}));
    const auto fills = run.device.ofKind(EventKind::Fill);
    ASSERT_GE(fills.size(), 2u);
    // The rectangle with last field 0 and the ellipse with a blank last field leave Hollow and
    // then White as the last two fills.
    EXPECT_EQ(fills[fills.size() - 2]->fill, Fill::Hollow);
    EXPECT_EQ(fills.back()->fill, Fill::White);
}

// One pen lookup: the device's colour count (-1 and 256 give colour pens; 1 and 2 give black pens
// of set widths), the pen number, and the pen expected.
struct PenCase {
    const char* name;
    int numColours;
    int pen;
    PenSpec expected;
};

class PenTable : public ::testing::TestWithParam<PenCase> {};

TEST_P(PenTable, pens_by_device_colours) {
    const auto& c = GetParam();
    RunSetup setup;
    // Only the colour count is changed, so the harness's other default metrics stay as they are.
    setup.metrics.numColors = c.numColours;
    setup.first = {"1,10.,10.,1," + std::to_string(c.pen)};
    JobRun run;
    interpret(setup, run);
    EXPECT_EQ(run.device.ofKind(EventKind::Pen).back()->pen, c.expected);
}

// In mono, pen 3 is 0.4 mm wide and pen 6 is 0.05 mm wide. Pen 9 is outside the table, so pen 1
// (black, width 4) is kept.
INSTANTIATE_TEST_SUITE_P(page_interpreter, PenTable,
                         ::testing::Values(PenCase{"colour_green", -1, 3, {Rgb{0, 187, 0}, 4}},
                                           PenCase{"colour_grey", 256, 8, {Rgb{160, 160, 160}, 4}},
                                           PenCase{"mono_pen_3_wide", 2, 3, {Rgb{0, 0, 0}, 9}},  // trunc(0.4 x 23.622)
                                           PenCase{"mono_pen_6_thin", 1, 6, {Rgb{0, 0, 0}, 1}},  // trunc(0.05 x 23.622)
                                           PenCase{"pen_9_keeps_pen_1", -1, 9, {Rgb{0, 0, 0}, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

// "11,2" redefines the pen colours from the next two lines: 255 as a plain number gives red, and
// &H00FF00 in hex gives green. "12,2" replaces the face table with the next two names.
TEST(page_interpreter, pen_colours_and_font_faces_records) {
    RunSetup setup;
    setup.first = {"11,2",
                   "255",
                   "&H00FF00",
                   "1,10.,10.,1,2",
                   "1,20.,10.,1,3",
                   "12,2",
                   "Arial CE",
                   "Symbol",
                   "3,20.,50.,,1.6,3.5,1.,0.,0,0,0,400,0",
                   "a",
                   "3,20.,60.,,,,,,0,0,0,400,2",
                   "b",
                   "3,20.,70.,,,,,,0,0,0,400,5",
                   "c"};
    JobRun run;
    interpret(setup, run);
    const auto pens = run.device.ofKind(EventKind::Pen);
    // Pen 1 made anew in red, then pen 2 green; pen 3 is beyond the two pens now.
    ASSERT_GE(pens.size(), 2u);
    EXPECT_EQ(pens[pens.size() - 2]->pen.colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(pens.back()->pen.colour, (Rgb{0, 255, 0}));
    const auto texts = run.device.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->font.face, "Arial CE");
    EXPECT_EQ(texts[1]->font.face, "Symbol");
    // The texts leave the pen blank, so they keep pen 2's green as the text colour.
    EXPECT_EQ(texts[2]->font.face, "Symbol");  // entry 5 no longer exists
    EXPECT_EQ(texts[0]->colour, (Rgb{0, 255, 0}));
}

// With more than 80 characters per line, the record's width and height are replaced by a size
// derived from the line width.
TEST(page_interpreter, characters_per_line_above_80_fix_the_size) {
    RunSetup setup;
    setup.options.charactersPerLine = 100;
    setup.first = {"3,20.,50.,1,1.6,3.5,1.,0.,0,0,0,700,5", "Staly"};
    JobRun run;
    interpret(setup, run);
    // cw = 4360 / 102 / 23.622 = 1.81 mm: width trunc(1.81 x 23.622) = 42, height -trunc(42 x 1.8).
    const FontSpec& f = run.device.texts().at(0)->font;
    EXPECT_EQ(f.width, 42);
    EXPECT_EQ(f.height, -75);
    // Only the size is forced: the record's weight of 700 survives.
    EXPECT_EQ(f.weight, 700);
}

// These are ignored: a comment line, unknown types 0 and 16, an empty line, and a non-numeric
// line. A record with a bad x is dropped together with its text line "Nie". The ellipse with a
// non-numeric width draws nothing.
TEST(page_interpreter, ignored_and_unreadable_lines) {
    RunSetup setup;
    setup.first = {";3,20.,50.,1",
                   "0,20.,50.,1",
                   "16,20.,50.,1",
                   "",
                   "abc",
                   "3,abc,50.,1",
                   "Nie",
                   "4,10.,10.,1,szeroka",
                   "3,20.,50.,1,1.6,3.5,1.,0.,0,0,0,400,5",
                   "Tak"};
    JobRun run;
    interpret(setup, run);
    const auto texts = placedTexts(run.device);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Tak");
    EXPECT_TRUE(run.device.ofKind(EventKind::Ellipse).empty());
}

// The preview scales by device pixels per millimetre, here 1026/272, times 1.2. Page limits do not
// apply: everything goes on one page, and the bottom frame is placed after all content in a second
// pass.
TEST(page_interpreter, preview_draws_the_frame_after_the_content) {
    RunSetup setup;
    setup.options = RunSetup::previewOptions();
    const auto scratchFolder = std::filesystem::temp_directory_path() / "folior_preview_scratch_test";
    std::filesystem::create_directories(scratchFolder);
    setup.options.scratchFolder = scratchFolder;
    setup.metrics = DeviceMetrics{0, 0, 177, 272, 669, 1026, 96, 96, -1};
    setup.first = {"9,10.",        "14,0.,$-1.,1", "3,10.,50.,1,1.6,3.5,1.,0.,0,0,0,400,5", "Tresc", "10", "15,500.",
                   "3,10.,400.,1", "Dol"};
    JobRun run;
    interpret(setup, run);
    const Real scaleY = 1026.f / 272.f * 1.2f;
    // The line height is the truncated font height in pixels times 1.2, rounded.
    const int lineHeight = static_cast<int>(std::lround(static_cast<int>(3.5f * scaleY) * 1.2));
    const int reserve = static_cast<int>(10.f * scaleY);
    const int lastY = static_cast<int>(400.f * scaleY);

    EXPECT_EQ(run.device.pages, 1);  // no page breaks, no keep-together in the preview
    EXPECT_TRUE(run.device.ofKind(EventKind::PageChange).empty());
    const auto lines = run.device.ofKind(EventKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // Comparing addresses within the events vector shows the frame line was recorded after the
    // last text.
    EXPECT_GT(lines[0] - &run.device.events[0], run.device.texts().back() - &run.device.events[0]);
    // 1 mm above a bottom j_Sto plus one text line below the last element.
    EXPECT_EQ(lines[0]->to, (Point{0, lastY + lineHeight + reserve + static_cast<int>(-1.f * scaleY)}));
    EXPECT_EQ(placedTexts(run.device).at(1).y, lastY);  // no overflow check in the preview
    // The scratch file of the second pass leaves nothing behind.
    EXPECT_TRUE(std::filesystem::is_empty(scratchFolder));
    std::filesystem::remove_all(scratchFolder);
}

// In the preview, "$" in x measures from the right end of the widest drawn content. Here that is
// 10 mm plus 60 advances of the "w" line, and "str. 1" lies 20 mm left of it.
TEST(page_interpreter, preview_far_edge_text_uses_the_widest_content) {
    RunSetup setup;
    setup.options = RunSetup::previewOptions();
    setup.metrics = DeviceMetrics{0, 0, 177, 272, 669, 1026, 96, 96, -1};
    const std::string wide(60, 'w');
    setup.first = {"3,$-20.,5.,1,1.6,3.5,1.,0.,0,0,0,400,5", "str. 1", "3,10.,50.,1,1.6,3.5,1.,0.,0,0,0,400,5", wide};
    JobRun run;
    interpret(setup, run);
    const Real scaleX = 669.f / 177.f * 1.2f;
    const int advance = static_cast<int>(1.6f * scaleX);
    const int widest = static_cast<int>(10.f * scaleX) + 60 * advance;
    // The second pass draws what was set aside, after the content.
    EXPECT_EQ(placedTexts(run.device),
              (std::vector<PlacedText>{
                  {1, static_cast<int>(10.f * scaleX), static_cast<int>(50.f * (1026.f / 272.f * 1.2f)), wide},
                  {1, widest + static_cast<int>(-20.f * scaleX), static_cast<int>(5.f * (1026.f / 272.f * 1.2f)),
                   "str. 1"}}));
}

// One device outcome: the open and start results, whether the page change and close succeed, the
// result interpretPages must return, and whether close is reached.
struct FailureCase {
    const char* name;
    int openResult;
    int startResult;
    bool changePageSucceeds;
    bool closeSucceeds;
    int expected;
    bool closeCalled;
};

class DeviceFailures : public ::testing::TestWithParam<FailureCase> {};

// Calls interpretPages directly with no continuation page. The "10" break forces one page change,
// so changePageSucceeds is exercised.
TEST_P(DeviceFailures, give_the_result_code) {
    const auto& c = GetParam();
    pageformat::PageDescription first(
        std::vector<std::string>{"3,20.,20.,1,1.6,3.5,1.,0.,0,0,0,400,5", "A", "10", "3,20.,20.,1", "B"});
    RecordingTestDevice device;
    device.openResult = c.openResult;
    device.startResult = c.startResult;
    device.changePageSucceeds = c.changePageSucceeds;
    device.closeSucceeds = c.closeSucceeds;
    RecordingDeviceFactory host;
    int counter = 1;
    EXPECT_EQ(interpretPages(device, host, first, nullptr, RunSetup::printerOptions(), counter, nullptr), c.expected);
    EXPECT_EQ(device.closed, c.closeCalled);
}

// A positive start result becomes the job result. An open result of 0 or below is returned without
// closing. A failed page change or close gives -2 after close.
INSTANTIATE_TEST_SUITE_P(page_interpreter, DeviceFailures,
                         ::testing::Values(FailureCase{"success", 7, 5, true, true, 5, true},
                                           FailureCase{"dialog_cancelled", 0, 1, true, true, 0, false},
                                           FailureCase{"no_default_printer", -6, 1, true, true, -6, false},
                                           FailureCase{"document_refused", 1, -3, true, true, -3, true},
                                           FailureCase{"page_not_started", 1, 1, false, true, -2, true},
                                           FailureCase{"output_not_completed", 1, 1, true, false, -2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// "7,1" right-aligns and "7,2" centres. A text wraps only when it is wider than the room on the
// side it grows into.
TEST(page_interpreter, aligned_text_wraps_by_the_room_on_its_side) {
    RunSetup setup;
    // 20 characters of 37 pixels: 740 pixels.
    const std::string text(20, 'r');
    setup.first = {
        "7,1", "3,170.,50.,1,1.6,3.5,1.,0.,0,0,0,400,5", text, "7,2", "3,88.,80.,1", text, "7,1", "3,20.,110.,1", text};
    JobRun run;
    interpret(setup, run);
    const auto texts = placedTexts(run.device);
    ASSERT_EQ(texts.size(), 4u);
    // Right-aligned at 170 mm and centred at 88 mm: room enough, one piece each.
    EXPECT_EQ(texts[0], (PlacedText{1, columnPx(170.f), galleyPx(50.f), text}));
    EXPECT_EQ(texts[1], (PlacedText{1, columnPx(88.f), galleyPx(80.f), text}));
    // Right-aligned at 20 mm: 472 pixels of room on the left hold 12
    // characters; the rest goes one line lower at the same x.
    EXPECT_EQ(texts[2], (PlacedText{1, columnPx(20.f), galleyPx(110.f), std::string(12, 'r')}));
    // px(20) = 472 pixels, divided by 37, fits 12 characters. The remaining 8 go one 98-pixel line
    // lower at the same x.
    EXPECT_EQ(texts[3], (PlacedText{1, columnPx(20.f), galleyPx(110.f) + 98, std::string(8, 'r')}));
}

}  // namespace

namespace {

// "12,1" sets a one-entry face table from the next line, and face index 1 in the text record
// selects it. Both the face and the text are stored in code page 1250 and must reach the device
// converted to UTF-8.
TEST(page_interpreter, code_page_1250_texts_and_faces_reach_the_device_as_utf8) {
    RunSetup setup;
    // "Żółw" and the face "Łódź" as stored on disk.
    setup.first = {"12,1", "\xA3\xF3\x64\x9F", "3,20.,50.,1,1.6,3.5,1.,0.,0,0,0,400,1", "\xAF\xF3\xB3w"};
    JobRun run;
    interpret(setup, run);
    const auto texts = run.device.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "Żółw");
    EXPECT_EQ(texts[0]->font.face, "Łódź");
}

}  // namespace

// Pagination of the galley: overflow, bottom reserve, template pages, page
// numbers, page breaks, keep-together, wrapping and polylines.

#include <gtest/gtest.h>

#include <algorithm>

#include "printengine/tests/InterpreterHarness.h"

using namespace folior;
using namespace folior::testing;

namespace {

const std::string kFont35 = "1.6,3.5,1.,0.,0,0,0,400,5";
// The text font above: width trunc(1.6 x 23.622) = 37, em trunc(3.5 x 23.622) = 82, cell and line height 98.
constexpr int kAdvance35 = 37;
constexpr int kLineHeight35 = 98;

int galleyPx(Real mm) { return A4Layout::px(mm) + A4Layout::kInitialY; }

struct OverflowCase {
    const char* name;
    Real galleyY;
};

class TextBelowTheReserve : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(TextBelowTheReserve, moves_below_the_template_of_the_next_page) {
    const Real y = GetParam().galleyY;
    RunSetup setup;
    setup.first = {"9,10.", "3,20.,100.,1," + kFont35, "Pierwsza", "3,20.," + std::to_string(y) + ",1", "Druga"};
    setup.continuation = std::vector<std::string>{"3,20.,10.,1," + kFont35, "Naglowek"};
    JobRun run;
    interpret(setup, run);

    const int reserve = A4Layout::px(10.f);  // 236
    const int limit = A4Layout::kInitialY + A4Layout::kMaxY - reserve;
    const int firstTry = galleyPx(y);
    ASSERT_GT(firstTry, limit);
    const int templateHeight = A4Layout::px(10.f);  // largest y of the template's texts
    const int pageOffset = A4Layout::kMaxY - reserve - kLineHeight35 - templateHeight;
    const int x = A4Layout::kInitialX + A4Layout::px(20.f);
    EXPECT_EQ(placedTexts(run.device),
              (std::vector<PlacedText>{{1, x, galleyPx(100.f), "Pierwsza"},
                                       {2, x, A4Layout::kInitialY + templateHeight, "Naglowek"},
                                       {2, x, firstTry - pageOffset, "Druga"}}));
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.device.pages, 2);
}

INSTANTIATE_TEST_SUITE_P(page_interpreter, TextBelowTheReserve,
                         ::testing::Values(OverflowCase{"just_past_the_reserve", 261.5f},
                                           OverflowCase{"at_290_mm", 290.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(page_interpreter, just_past_the_reserve_lands_one_line_below_the_template) {
    // 261.5 mm is 7 pixels past the limit: one line height below the
    // template's text plus those 7 pixels.
    RunSetup setup;
    setup.first = {"9,10.", "3,20.,261.5,1," + kFont35, "Druga"};
    setup.continuation = std::vector<std::string>{"3,20.,10.,1," + kFont35, "Naglowek"};
    JobRun run;
    interpret(setup, run);
    const auto texts = placedTexts(run.device);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].y - texts[0].y, kLineHeight35 + 7);
}

TEST(page_interpreter, bottom_reserve_decides_whether_a_low_text_fits) {
    // Baseline 5 mm above the bottom margin: 7016 - 300 - 118 = 6598 pixels.
    const Real y = 266.6f;
    ASSERT_EQ(galleyPx(y), 6597);
    for (const bool withReserve : {false, true}) {
        RunSetup setup;
        setup.first = {"3,20.," + std::to_string(y) + ",1," + kFont35, "Nisko"};
        if (withReserve) setup.first.insert(setup.first.begin(), "9,10.");
        JobRun run;
        interpret(setup, run);
        ASSERT_EQ(run.device.texts().size(), 1u);
        EXPECT_EQ(run.device.texts()[0]->page, withReserve ? 2 : 1) << "reserve " << withReserve;
    }
}

struct NumberingCase {
    const char* name;
    int pageCounter;
    std::string printed;
    int counterAfter;
    bool templateOnPage2;
};

class PageNumbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(PageNumbering, numbers_and_template) {
    const auto& c = GetParam();
    RunSetup setup;
    setup.pageCounter = c.pageCounter;
    setup.first = {"13,145.,13.0,1," + kFont35, "str. 1", "3,20.,30.,1", "Tresc", "10", "3,20.,200.,1", "Dalej"};
    setup.continuation = std::vector<std::string>{"3,20.,10.,1," + kFont35, "Szablon"};
    JobRun run;
    interpret(setup, run);
    const auto texts = placedTexts(run.device);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, c.printed);
    EXPECT_EQ(run.pageCounter, c.counterAfter);
    bool templateSeen = false;
    for (const auto& t : texts) templateSeen |= t.text == "Szablon";
    EXPECT_EQ(templateSeen, c.templateOnPage2);
    EXPECT_EQ(texts.back().page, 2);
}

INSTANTIATE_TEST_SUITE_P(page_interpreter, PageNumbering,
                         ::testing::Values(NumberingCase{"counter_7", 7, "str. 7", 8, true},
                                           NumberingCase{"counter_0_numbers_off", 0, "str. 1", 0, true},
                                           NumberingCase{"counter_minus_1_no_template", -1, "str. 1", -1, false},
                                           NumberingCase{"counter_above_four_digits", 12345, "str. 12345", 12346,
                                                         true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(page_interpreter, page_number_without_digit_stays_and_counter_keeps) {
    RunSetup setup;
    setup.pageCounter = 3;
    setup.first = {"13,145.,13.0,1," + kFont35, "strona", "13,145.,20.,1", "Nr 05 z"};
    JobRun run;
    interpret(setup, run);
    const auto texts = placedTexts(run.device);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "strona");
    EXPECT_EQ(texts[1].text, "Nr 03");  // from the first digit 1-9 on ("0" does not count)
    EXPECT_EQ(run.pageCounter, 4);
}

TEST(page_interpreter, page_break_shifts_the_galley_under_the_template) {
    for (const bool metafile : {false, true}) {
        RunSetup setup;
        if (metafile) {
            setup.options.metafile = true;
            setup.options.leftMargin = setup.options.rightMargin = setup.options.verticalMargin = 0;
        }
        setup.first = {"3,20.,20.,1," + kFont35, "A", "3,20.,40.,1", "B", "10", "3,20.,60.,1", "C"};
        setup.continuation = std::vector<std::string>{"3,20.,10.,1," + kFont35, "T"};
        JobRun run;
        interpret(setup, run);
        const auto texts = placedTexts(run.device);
        ASSERT_EQ(texts.size(), 4u);
        const int top = metafile ? 0 : A4Layout::kInitialY;
        const int afterBreak = A4Layout::px(40.f);  // the page offset: B's y on page 1 minus the top
        const int templateHeight = A4Layout::px(10.f);
        EXPECT_EQ(texts[2], (PlacedText{2, texts[0].x, top + templateHeight, "T"}));
        // The printer's gap rule also takes out the 20 mm between B and C;
        // metafile files keep it.
        const Real cY = metafile ? 60.f : 40.f;
        EXPECT_EQ(texts[3], (PlacedText{2, texts[0].x, A4Layout::px(cY) + top - (afterBreak - templateHeight), "C"}))
            << "metafile " << metafile;
    }
}

TEST(page_interpreter, keep_together_starts_a_new_page_when_the_block_does_not_fit) {
    for (const Real block : {20.f, 60.f}) {
        RunSetup setup;
        setup.first = {"3,20.,230.,1," + kFont35, "Przed", "15," + std::to_string(block), "3,20.,240.,1", "Blok"};
        setup.continuation = std::vector<std::string>{"3,20.,10.,1," + kFont35, "T"};
        JobRun run;
        interpret(setup, run);
        const auto texts = placedTexts(run.device);
        // The current position after "Przed" is on its baseline.
        const int cpY = galleyPx(230.f);
        const bool breaks = cpY + A4Layout::px(block) > A4Layout::kInitialY + A4Layout::kMaxY;
        EXPECT_EQ(breaks, block == 60.f);
        ASSERT_EQ(texts.size(), breaks ? 3u : 2u);
        EXPECT_EQ(texts.back().page, breaks ? 2 : 1);
        if (breaks) {
            const int templateHeight = A4Layout::px(10.f);
            const int pageOffset = cpY + 2 * kLineHeight35 - A4Layout::kInitialY - templateHeight;
            // Gap rule: "Blok" is the first record after the new page, so the
            // 10 mm between it and "Przed" go.
            EXPECT_EQ(texts.back().y, galleyPx(230.f) - pageOffset);
        }
    }
}

TEST(page_interpreter, long_text_wraps_and_only_its_first_line_is_fit_checked) {
    const std::string text(300, 'x');
    RunSetup setup;
    setup.first = {"3,100.,267.,1," + kFont35, text};
    JobRun run;
    interpret(setup, run);
    const auto texts = placedTexts(run.device);
    const int startX = A4Layout::kInitialX + A4Layout::px(100.f);
    const int firstLine = (A4Layout::kInitialX + A4Layout::kLineWidth - startX) / kAdvance35;  // 54
    const int fullLine = A4Layout::kLineWidth / kAdvance35;                                    // 117
    const int y = galleyPx(267.f);
    EXPECT_EQ(texts,
              (std::vector<PlacedText>{
                  {1, startX, y, std::string(static_cast<std::size_t>(firstLine), 'x')},
                  {1, A4Layout::kInitialX, y + kLineHeight35, std::string(static_cast<std::size_t>(fullLine), 'x')},
                  {1, A4Layout::kInitialX, y + 2 * kLineHeight35, std::string(static_cast<std::size_t>(fullLine), 'x')},
                  {1, A4Layout::kInitialX, y + 3 * kLineHeight35,
                   std::string(static_cast<std::size_t>(300 - firstLine - 2 * fullLine), 'x')}}));
    EXPECT_EQ(run.device.pages, 1);
}

TEST(page_interpreter, polyline_with_a_point_past_the_bottom_moves_whole) {
    RunSetup setup;
    setup.first = {
        "3,20.,250.,1," + kFont35, "Nad", "2,3,1", "20. 280.", "60.,282.", "100. 285.", "3,20.,286.,1", "Pod"};
    JobRun run;
    interpret(setup, run);
    const auto polylines = run.device.ofKind(EventKind::Polyline);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0]->page, 2);
    const int pageOffset = A4Layout::kMaxY - kLineHeight35;
    // Read again on page 2, the polyline's first point (280 mm) is the first
    // y after the page change; the largest y seen so far was its own last
    // point (285 mm), so the printer's gap rule moves every point 5 mm down.
    const Real gapShift = 5.f;
    std::vector<Point> expected;
    for (const auto& [x, y] : {std::pair{20.f, 280.f}, {60.f, 282.f}, {100.f, 285.f}})
        expected.push_back({A4Layout::kInitialX + A4Layout::px(x), galleyPx(y + gapShift) - pageOffset});
    EXPECT_EQ(polylines[0]->points, expected);
    const auto texts = placedTexts(run.device);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].page, 1);
    EXPECT_EQ(texts[1].page, 2);
}

TEST(page_interpreter, overflow_without_room_on_any_page_does_not_page_forever) {
    // A bottom reserve larger than the page leaves no room: records are drawn
    // where they fall instead of starting pages without end; an explicit
    // page break still breaks.
    RunSetup setup;
    setup.first = {"9,400.", "3,20.,20.,1," + kFont35, "A", "10", "3,20.,40.,1", "B"};
    JobRun run;
    interpret(setup, run);
    EXPECT_EQ(run.device.pages, 2);
    const auto texts = placedTexts(run.device);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].page, 1);
    EXPECT_EQ(texts[1].page, 2);
}

struct NeverFitsCase {
    const char* name;
    std::vector<std::string> first;
    std::optional<std::vector<std::string>> continuation;
    int pages;  // started before the job ends
};

class RecordThatNeverFits : public ::testing::TestWithParam<NeverFitsCase> {};

TEST_P(RecordThatNeverFits, ends_the_job_instead_of_paging_on) {
    // Moved to a fresh page, such a record overflows again at a point that
    // does not move with the page: the job ends there with its own result,
    // without further empty pages; the pages before it are delivered and
    // nothing from it on is drawn.
    const NeverFitsCase& c = GetParam();
    RunSetup setup;
    setup.first = c.first;
    setup.continuation = c.continuation;
    JobRun run;
    interpret(setup, run);
    EXPECT_EQ(run.result, kRecordNeverFits);
    EXPECT_EQ(run.device.pages, c.pages);
    EXPECT_TRUE(run.device.closed);
    const auto texts = placedTexts(run.device);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, "Przed");
    for (const auto& t : texts) {
        EXPECT_NE(t.text, "Nigdy") << c.name;
        EXPECT_NE(t.text, "Po") << c.name;
    }
    EXPECT_TRUE(run.device.ofKind(EventKind::Rectangle).empty());
}

INSTANTIATE_TEST_SUITE_P(
    page_interpreter, RecordThatNeverFits,
    ::testing::Values(
        // Relative to the current position, which a new page puts at the top.
        NeverFitsCase{"text_far_below_the_current_position",
                      {"9,10.", "3,20.,20.,1," + kFont35, "Przed", "3,20.,@300.,1", "Nigdy", "3,20.,40.,1", "Po"},
                      std::nullopt,
                      2},
        NeverFitsCase{"rectangle_taller_than_a_page",
                      {"3,20.,20.,1," + kFont35, "Przed", "6,100.,100.,1,50.,600.", "3,20.,40.,1", "Po"},
                      std::nullopt,
                      2},
        // Its y is the current position, which the template leaves in the
        // bottom reserve of every page.
        NeverFitsCase{"text_below_the_template_footer",
                      {"9,10.", "3,20.,20.,1," + kFont35, "Przed", "3,3.,$-3.,1", "Stopka", "3,20.,,1", "Nigdy",
                       "3,20.,40.,1", "Po"},
                      std::vector<std::string>{"3,3.,5.,1," + kFont35, "Naglowek", "3,3.,$-3.,1", "Stopka szablonu"},
                      2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(page_interpreter, subscript_carried_over_continues_below_the_template) {
    // The report's template ends with a text at 34 mm, so a record placed
    // below the current position finds room on the next page and the job
    // goes on.
    RunSetup setup;
    setup.first = {"9,10.", "3,20.,261.,1," + kFont35, "Tekst", "3,,@1.,1", "x", "3,20.,60.,1", "Dalej"};
    setup.continuation = std::vector<std::string>{"3,3.,5.,1," + kFont35, "Naglowek", "9,10.", "3,5.,34.", " "};
    JobRun run;
    interpret(setup, run);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.device.pages, 2);
    const auto texts = placedTexts(run.device);
    const auto subscript = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "x"; });
    ASSERT_NE(subscript, texts.end());
    EXPECT_EQ(texts.front().text, "Tekst");
    EXPECT_EQ(texts.front().page, 1);
    EXPECT_EQ(subscript->page, 2);
    EXPECT_EQ(texts.back().text, "Dalej");
}

TEST(page_interpreter, a_record_far_down_the_galley_stops_at_the_page_limit) {
    // It moves up with every page, but not far enough within the limit: the
    // job ends there and says so instead of drawing it off the last page.
    RunSetup setup;
    setup.first = {"3,20.,900000000.,1," + kFont35, "Daleko"};
    JobRun run;
    interpret(setup, run);
    EXPECT_EQ(run.device.pages, kMaxPages);
    EXPECT_EQ(run.result, kRecordNeverFits);
    EXPECT_TRUE(run.device.texts().empty());
}

}  // namespace

namespace {

TEST(page_interpreter, page_frame_drawn_from_the_bottom_edge_never_overflows) {
    // A frame placed from the bottom edge lies inside the bottom reserve by
    // design; it belongs to its page and must not start pages without end.
    RunSetup setup;
    setup.first = {"9,10.",  "14,0.,$0,0,1", "14,$0,$0,1,1", "3,3.,$-3.,1," + kFont35, "Stopka", "3,,,1",
                   " dalej", "3,20.,30.,1",  "Tresc"};
    JobRun run;
    interpret(setup, run);
    EXPECT_EQ(run.device.pages, 1);
    EXPECT_EQ(run.device.ofKind(EventKind::Line).size(), 1u);
    EXPECT_EQ(run.device.texts().size(), 3u);
}

}  // namespace

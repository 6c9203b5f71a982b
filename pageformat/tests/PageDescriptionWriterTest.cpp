#include <gtest/gtest.h>

#include <filesystem>

#include "pageformat/LineNormaliser.h"
#include "pageformat/PageDescription.h"
#include "pageformat/PageDescriptionWriter.h"
#include "pageformat/PageRecords.h"

using namespace pageformat;

namespace {

TEST(page_description_writer, numbers_always_carry_a_full_stop) {
    EXPECT_EQ(formatMillimetres(178.f), "178.");
    EXPECT_EQ(formatMillimetres(12.5f), "12.5");
    EXPECT_EQ(formatMillimetres(-0.1f), "-0.1");
    EXPECT_EQ(formatMillimetres(0.f), "0.");
    EXPECT_EQ(formatMillimetres(-0.f), "0.");
}

TEST(page_description_writer, records_read_back_as_written) {
    PageDescriptionWriter w;
    TextFont font;
    font.hx = 1.45f;
    font.hy = 3.f;
    font.weight = 700;
    w.text(CoordText::at(20.f), CoordText::fromCurrent(1.f), 2, &font, "y,Ed");
    w.frameLine(CoordText::at(178.f), CoordText::fromFarEdge(-0.1f), 1, 1);
    w.pageBreak();
    w.polyline({{1.f, 2.f}, {3.5f, 4.f}}, 3);

    const auto& lines = w.lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "3,20.,@1.,2,1.45,3.,1.,0.,0,0,0,700,5");
    EXPECT_EQ(lines[1], "y,Ed");
    EXPECT_EQ(lines[3], "10");

    const auto text = readTextRecord(*LineNormaliser::normalise(lines[0]));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->x, (Coord{CoordBase::Absolute, 20.f}));
    EXPECT_EQ(text->y, (Coord{CoordBase::Current, 1.f}));
    EXPECT_EQ(text->weight, 700);
    const auto frame = readLineRecord(*LineNormaliser::normalise(lines[2]), true);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->y, (Coord{CoordBase::FarEdge, -0.1f}));
    EXPECT_EQ(recordCode(*LineNormaliser::normalise(lines[3])), 10);
    const auto point = readPolylinePoint(lines[6]);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->x, 3.5f);
}

TEST(page_description_writer, saved_file_is_code_page_1250_with_crlf) {
    const auto file = std::filesystem::temp_directory_path() / "pageformat_writer_test.wyd";
    PageDescriptionWriter w;
    w.text(CoordText::at(1.f), CoordText::at(2.f), 1, nullptr, "Ścianka żółta");
    ASSERT_TRUE(w.save(file));
    const auto read = PageDescription::load(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->lines().size(), 2u);
    EXPECT_EQ(read->lines()[1], "\x8C"
                                "cianka \xBF\xF3\xB3ta");
}

TEST(page_description, lines_split_on_any_line_end_and_step_back) {
    auto d = PageDescription::fromBytes("a\r\nb\nc\rd\r\n");
    ASSERT_EQ(d.lines().size(), 4u);
    EXPECT_EQ(*d.next(), "a");
    EXPECT_EQ(*d.next(), "b");
    d.stepBack(5);
    EXPECT_EQ(*d.next(), "a");
    d.stepBack(1);
    EXPECT_EQ(d.position(), 0u);
    EXPECT_EQ(PageDescription::fromBytes("x\r\n\r\n").lines().size(), 2u);
}

}  // namespace

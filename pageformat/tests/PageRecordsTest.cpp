#include <gtest/gtest.h>

#include "pageformat/LineNormaliser.h"
#include "pageformat/PageRecords.h"

using namespace pageformat;

namespace {

std::string fixed(const char* line) {
    auto f = LineNormaliser::normalise(line);
    EXPECT_TRUE(f.has_value()) << line;
    return f.value_or("");
}

TEST(page_records, frame_line_reads_far_edge_and_blank_pen) {
    const auto r = readLineRecord(fixed("14,178.,$0,0"), true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x, (Coord{CoordBase::Absolute, 178.f}));
    EXPECT_EQ(r->y, (Coord{CoordBase::FarEdge, 0.f}));
    EXPECT_EQ(r->drawFlag, 0);
    EXPECT_FALSE(r->pen);
    // A plain line record does not accept relative coordinates.
    EXPECT_FALSE(readLineRecord(fixed("1,$0,5.,1,1"), false));
    EXPECT_FALSE(readLineRecord(fixed("14,@1.,5.,1,1"), true));
}

TEST(page_records, text_record_continuing_at_current_position) {
    const auto r = readTextRecord(fixed("3,,,1,1.45,3.0,1.,0.,0,0,0,400,5"));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->x);
    EXPECT_FALSE(r->y);
    EXPECT_EQ(r->pen, 1);
    EXPECT_FALSE(r->fontFieldsBlank);
    EXPECT_EQ(r->hx, 1.45f);
    EXPECT_EQ(r->hy, 3.0f);
    EXPECT_EQ(r->cosa, 1.f);
    EXPECT_EQ(r->sina, 0.f);
    EXPECT_FALSE(r->italic);
    EXPECT_EQ(r->weight, 400);
    EXPECT_EQ(r->face, FaceChoice::TableEntry);
    EXPECT_EQ(r->faceEntry, 5);
}

TEST(page_records, text_record_relative_positions_switches_and_face_name) {
    const auto r = readTextRecord(fixed("3,@2.,$-5.,2,,,,,1,x,0,,Times New Roman CE"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x, (Coord{CoordBase::Current, 2.f}));
    EXPECT_EQ(r->y, (Coord{CoordBase::FarEdge, -5.f}));
    EXPECT_FALSE(r->hx);
    EXPECT_FALSE(r->weight);
    EXPECT_TRUE(r->italic);
    EXPECT_TRUE(r->underline);  // anything but blank or "0" is on
    EXPECT_FALSE(r->strikeOut);
    EXPECT_EQ(r->face, FaceChoice::Name);
    EXPECT_EQ(r->faceName, "TimesNewRomanCE");  // the comma form drops blanks
    std::string fixedLine(80, ' ');
    fixedLine.replace(0, 2, " 3");
    fixedLine.replace(22, 5, "2.   ");
    fixedLine.replace(50, 18, "Times New Roman CE");
    const auto fixedForm = readTextRecord(fixedLine);
    ASSERT_TRUE(fixedForm);
    EXPECT_EQ(fixedForm->faceName, "Times New Roman CE");
}

TEST(page_records, unreadable_fields_reject_the_record) {
    EXPECT_FALSE(readTextRecord(fixed("3,abc,10.,1")));
    EXPECT_FALSE(readTextRecord(fixed("3,1.,10.,1,1.6,3.5,1.,0.,0,0,0,bold,5")));
    EXPECT_FALSE(readShapeRecord(fixed("4,10.,10.,1,wide")));
    EXPECT_FALSE(readBitmapRecord(fixed("5,10.,@1.,20.,20.")));
    EXPECT_FALSE(readPolylineRecord(fixed("2,x,1")));
}

TEST(page_records, shapes_bitmaps_and_values) {
    const auto s = readShapeRecord(fixed("6,50.,60.,3,10.,,1"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 10.f);
    EXPECT_FALSE(s->height);
    EXPECT_EQ(s->fill, 1);
    const auto b = readBitmapRecord(fixed("5,10.,20."));
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->width);
    EXPECT_EQ(readSingleColumnValue(fixed("7,2")), 2);
    EXPECT_EQ(readSingleColumnValue(fixed("8,12")), 1);  // first column only
    EXPECT_EQ(readShortValue(fixed("12,10")), 10);
    EXPECT_EQ(readLongValue(fixed("9,-10.")), -10.f);
    EXPECT_EQ(readLongValue(fixed("15,25.,99.")), 25.f);
}

TEST(page_records, polyline_points_and_colours) {
    const auto p = readPolylinePoint(" 12.5, 30.");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 12.5f);
    EXPECT_EQ(p->y, 30.f);
    EXPECT_TRUE(readPolylinePoint("12.5   30."));
    EXPECT_FALSE(readPolylinePoint("12.5"));
    EXPECT_FALSE(readPolylinePoint("a b"));

    const auto red = readColourLine("255");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->red, 255);
    EXPECT_EQ(red->blue, 0);
    const auto darkBlue = readColourLine("&H904000");
    ASSERT_TRUE(darkBlue);
    EXPECT_EQ(darkBlue->green, 64);
    EXPECT_EQ(darkBlue->blue, 144);
    EXPECT_FALSE(readColourLine("16777216"));
    EXPECT_FALSE(readColourLine("red"));
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "pageformat/FixedFields.h"
#include "pageformat/LineNormaliser.h"

using pageformat::columns;
using pageformat::LineNormaliser;

namespace {

struct FieldExpectation {
    int first;
    int last;
    std::string text;
};

struct NormaliseCase {
    const char* name;
    std::string line;
    std::vector<FieldExpectation> fields;
};

class NormaliseTable : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseTable, fields_land_in_their_columns) {
    const NormaliseCase& c = GetParam();
    const auto fixed = LineNormaliser::normalise(c.line);
    ASSERT_TRUE(fixed.has_value());
    for (const auto& f : c.fields)
        EXPECT_EQ(columns(*fixed, f.first, f.last), f.text) << "columns " << f.first << "-" << f.last;
}

INSTANTIATE_TEST_SUITE_P(
    line_normaliser, NormaliseTable,
    ::testing::Values(
        NormaliseCase{"blanks_around_text_fields",
                      "3, 6. , 12.5 , 1",
                      {{1, 2, " 3"},
                       {3, 11, "6.       "},
                       {12, 20, "12.5     "},
                       {21, 22, "1 "},
                       {23, 80, std::string(58, ' ')}}},
        NormaliseCase{"full_text_record",
                      "3,,,1,1.45,3.0,1.,0.,0,0,0,400,5",
                      {{3, 20, std::string(18, ' ')},
                       {21, 22, "1 "},
                       {23, 27, "1.45 "},
                       {28, 32, "3.0  "},
                       {33, 38, "1.    "},
                       {39, 44, "0.    "},
                       {45, 47, "000"},
                       {48, 50, "400"},
                       {51, 52, "5 "}}},
        NormaliseCase{"too_long_field_keeps_its_first_characters",
                      "3,1.,2.,1,1.6,3.5,1.,0.,0,0,0,7000,5",
                      {{48, 50, "700"}, {51, 51, "5"}}},
        NormaliseCase{"blanks_inside_a_field_vanish", "9,1 . 5", {{1, 2, " 9"}, {3, 12, "1.5       "}}},
        NormaliseCase{"frame_line_with_far_edge",
                      "14,178.,$-0.1,1",
                      {{1, 2, "14"}, {3, 12, "178.      "}, {13, 22, "$-0.1     "}, {23, 23, "1"}, {24, 25, "  "}}},
        NormaliseCase{"page_break_ignores_its_fields", "10,5.,7.", {{1, 2, "10"}, {3, 30, std::string(28, ' ')}}},
        NormaliseCase{"extra_fields_are_dropped", "7,1,9,9", {{1, 4, " 71 "}, {5, 30, std::string(26, ' ')}}},
        NormaliseCase{
            "face_name_is_copied_without_blanks", "3,1.,2.,1,2.,3.,1.,0.,0,0,0,400,Times New", {{51, 59, "TimesNew "}}},
        NormaliseCase{"fixed_form_is_unchanged", " 3  6.      12.5   1", {{1, 20, " 3  6.      12.5   1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(line_normaliser, lines_without_a_readable_code_are_rejected) {
    for (const char* line : {"x,1,2", ",1.,2.", "0,1.,2.", "-3,1.,2.", "1.5,2."})
        EXPECT_FALSE(LineNormaliser::normalise(line).has_value()) << line;
}

TEST(line_normaliser, codes_outside_the_format_never_read_as_valid) {
    const auto sixteen = LineNormaliser::normalise("16,1.,2.");
    ASSERT_TRUE(sixteen.has_value());
    EXPECT_EQ(pageformat::recordCode(*sixteen), 16);
    const auto huge = LineNormaliser::normalise("103,1.,2.");
    ASSERT_TRUE(huge.has_value());
    EXPECT_EQ(pageformat::recordCode(*huge), 99);
}

TEST(fixed_fields, free_format_numbers) {
    EXPECT_EQ(pageformat::readReal("  1.5 "), 1.5f);
    EXPECT_EQ(pageformat::readReal("-.5"), -0.5f);
    EXPECT_EQ(pageformat::readReal("178."), 178.0f);
    EXPECT_EQ(pageformat::readReal("1.5D2"), 150.0f);
    EXPECT_EQ(pageformat::readReal("+2"), 2.0f);
    for (const char* bad : {"", "  ", "abc", "1.2.3", "0x10", "inf", "nan", "1e", "1,5", "$1"})
        EXPECT_FALSE(pageformat::readReal(bad).has_value()) << bad;
    EXPECT_EQ(pageformat::readInt(" 4 0 0"), 400);
    for (const char* bad : {"", "4.", "1e2", "99999999999", "x"})
        EXPECT_FALSE(pageformat::readInt(bad).has_value()) << bad;
}

}  // namespace

#include "input/HeaderFit.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/RecordingUserInterface.h"

using namespace headerfit;

TEST(HeaderFit, width_by_character_class) {
    const struct {
        const char* text;
        Real units;
    } rows[] = {
        {"", 0},
        {"abc", 3},
        {"ABC", 3 * 1.35f},
        {"ĄĘŁ", 3 * 1.35f},  // Polish capitals
        {"ąęł", 2 + 0.65f},  // ł is narrow
        {"Mm Ww@", 5 * 1.75f + 0.65f},
        {"i.l,t", 5 * 0.65f},
        {"2026", 4},
    };
    for (const auto& row : rows) EXPECT_NEAR(TextUnits(row.text), row.units, 1e-4f) << row.text;
}

// Header 1 holds 46 average characters, header 2 67; one more does not fit.
TEST(HeaderFit, capacity_of_each_line) {
    EXPECT_EQ(Capacity(1), 46);
    EXPECT_EQ(Capacity(2), 67);
    EXPECT_TRUE(FitOf(1, std::string(46, 'a')).fits());
    EXPECT_FALSE(FitOf(1, std::string(47, 'a')).fits());
    EXPECT_TRUE(FitOf(2, std::string(67, 'a')).fits());
    EXPECT_FALSE(FitOf(2, std::string(68, 'a')).fits());
    // H 1.35, m and w 1.75, l and the blank 0.65, ten other letters 1: 16.15
    EXPECT_EQ(FitOf(1, "Hala magazynowa").used, 17);
}

// What the composer prints stays in the cell: whole at its own width, whole
// and narrower, or at the narrowest width cut with "…".
TEST(HeaderFit, printed_header_stays_in_its_cell) {
    const struct {
        const char* name;
        int line;
        std::string text;
        Real width;
        bool cut;
    } rows[] = {
        {"fits", 1, "Hala magazynowa", 2.5f, false},
        {"narrower", 1, std::string(50, 'a'), 2.3f, false},
        {"cut", 1, std::string(100, 'a'), 1.75f, true},
        {"capitals cut", 1, std::string(60, 'W'), 1.75f, true},
        {"header 2 narrower", 2, std::string(80, 'a'), 1.43f, false},
    };
    for (const auto& row : rows) {
        const Printed p = AsPrinted(row.line, row.text);
        EXPECT_NEAR(p.characterWidth, row.width, 1e-4f) << row.name;
        EXPECT_LE(TextUnits(p.text) * p.characterWidth, kCellWidth + 1e-3f) << row.name;
        EXPECT_EQ(p.text.ends_with("…"), row.cut) << row.name;
        // A cut header is the beginning of the header.
        const std::string kept = row.cut ? p.text.substr(0, p.text.size() - 3) : p.text;
        EXPECT_EQ(row.text.rfind(kept, 0), 0u) << row.name;
        EXPECT_EQ(kept.size() == row.text.size(), !row.cut) << row.name;
    }
}

TEST(HeaderFit, only_headers_that_do_not_fit_are_told) {
    RecordingUserInterface ui;
    EXPECT_TRUE(TellHeadersThatDoNotFit("Hala", "Płatew P1", ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(TellHeadersThatDoNotFit("Hala", std::string(70, 'a'), ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(ui.messages[0].text.rfind("Nagłówek 2 jest za długi (70 znaków średniej szerokości, mieści się 67)", 0),
              0u);
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ReportFormula.h"
#include "report/ReportSheet.h"

using namespace report;
using Lines = std::vector<std::string>;

TEST(report_sheet, subscript_superscript_and_power_of_ten_sequences) {
    ReportSheet sheet;
    sheet.subscript("y,Ed");
    sheet.superscript("4");
    sheet.powerOfTen("6");
    EXPECT_EQ(sheet.lines(),
              (Lines{"3,,@1.,1,1.37,2.6,1.,0.,0,0,0,400,5", "y,Ed", "3,,@-1.,1,0.5,2.6,1.,0.,0,0,0,400,5", " ",
                     "3,,@-1.,1,1.37,2.6,1.,0.,0,0,0,400,5", "4", "3,,@1.,1,0.5,2.6,1.,0.,0,0,0,400,5", " ",
                     "3,,,1,1.45,3.0,1.,0.,0,0,0,400,5", " * 10", "3,,@-1.5,1,1.3,2.6,1.,0.,0,0,0,400,5", "6",
                     "3,,@1.5,1,0.5,2.6,1.,0.,0,0,0,400,5", " "}));
}

TEST(report_sheet, positions_as_the_records_write_them) {
    const struct {
        Real value;
        const char* x;
        const char* y;
    } rows[] = {{6, "6.", "6.0"}, {144.5f, "144.5", "144.5"}, {39.5f, "39.5", "39.5"},
                {0, "0.", "0.0"}, {112.6f, "112.6", "112.6"}, {1234.25f, "1234.25", "1234.3"}};
    for (const auto& row : rows) {
        EXPECT_EQ(FormatX(row.value), row.x);
        EXPECT_EQ(FormatY(row.value), row.y);
    }
    ReportSheet sheet;
    sheet.textAt(6, 84.5f, fonts::kBody, "A");
    sheet.textAtX(75, fonts::kBody, "k");
    sheet.textAtY(149.6f, fonts::kBody, "L");
    sheet.textOn(fonts::kBodyGreek, "m");
    sheet.bar(5.5f, 7.5f, 335.4f);
    sheet.keepTogetherAt("12.0", 240.3f);
    EXPECT_EQ(sheet.lines(),
              (Lines{"3,6.,84.5,1,1.45,3.0,1.,0.,0,0,0,400,5", "A", "3,75.,,1,1.45,3.0,1.,0.,0,0,0,400,5", "k",
                     "3,,149.6,1,1.45,3.0,1.,0.,0,0,0,400,5", "L", "3,,,1,1.45,3.0,1.,0.,0,0,0,400,2", "m",
                     "1,5.5,335.4,0,1", "1,7.5,335.4,1,1", "15,12.0,240.3"}));
}

TEST(report_sheet, capitals_of_central_european_text) {
    EXPECT_EQ(ToUpperUtf8("Przekrój"), "PRZEKRÓJ");
    EXPECT_EQ(ToUpperUtf8("Section"), "SECTION");
    EXPECT_EQ(ToUpperUtf8("zażółć gęślą jaźń"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    EXPECT_EQ(ToUpperUtf8("Querschnitt ß, č ř ť"), "QUERSCHNITT ß, Č Ř Ť");
    EXPECT_EQ(ToUpperUtf8("1.5 mm"), "1.5 MM");
    EXPECT_EQ(CharacterCount("PRZEKRÓJ"), 8);
}

// A fraction: the bar is a move and a draw at one y above the baseline, the
// numerator stands above the bar and the denominator below, both centred on it.
TEST(report_formula, fraction_with_its_bar_between_tall_bars) {
    ReportSheet sheet;
    FormulaLine line;
    line.lead = T("= ");
    line.terms.push_back({"", T("N"), TextRun().t("A").sub("eff")});
    line.barredTerms = 1;
    line.tail = T(" = 1.0 MPa");
    const Real end = WriteFormula(sheet, 10, 100, line, fonts::kBody);

    const Lines& l = sheet.lines();
    ASSERT_EQ(l.size(), 18u);
    EXPECT_EQ(l[0], "3,10.,100.0,1,1.45,3.0,1.,0.,0,0,0,400,5");
    EXPECT_EQ(l[1], "= ");
    EXPECT_EQ(l[2].substr(0, 2), "3,");
    EXPECT_EQ(l[2].substr(l[2].find(",101.5,")), ",101.5,1,1.5,6.4,1.,0.,0,0,0,400,5");  // tall bar
    EXPECT_EQ(l[3], "|");
    // bar: move then draw at y = 99.2, clear of the numerator's subscripts
    EXPECT_EQ(l[4].substr(l[4].size() - 9), ",99.2,0,1");
    EXPECT_EQ(l[5].substr(l[5].size() - 9), ",99.2,1,1");
    EXPECT_NE(l[6].find(",97.0,1,1.45,3.0,"), std::string::npos);  // numerator above
    EXPECT_EQ(l[7], "N");
    EXPECT_NE(l[8].find(",102.8,1,1.45,3.0,"), std::string::npos);  // denominator below
    EXPECT_EQ(l[9], "A");
    EXPECT_EQ(l[10], "3,,@1.,1,1.37,2.6,1.,0.,0,0,0,400,5");
    EXPECT_EQ(l[11], "eff");
    EXPECT_EQ(l[15], "|");
    EXPECT_EQ(l[17], " = 1.0 MPa");
    EXPECT_GT(end, 25.0f);
}

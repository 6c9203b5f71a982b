#include <gtest/gtest.h>

#include "input/DesignInput.h"
#include "report/ReportDocumentInfo.h"

using namespace report;

TEST(report_document_info, section_designation_of_every_shape) {
    const struct {
        ShapeCode shape;
        Real h, b, c, d, t;
        const char* expected;
    } rows[] = {
        {ShapeCode::LippedChannel, 200, 70, 20, 0, 2, "C 200 × 70 × 20 × 2"},
        {ShapeCode::DoubleLipChannel, 250, 80, 18, 25, 2.5f, "C+ 250 × 80 × 18 × 2.5"},
        {ShapeCode::Sigma, 300, 75, 20, 60, 2.5f, "Σ 300 × 75 × 20 × 2.5"},
        {ShapeCode::LippedZ, 200, 70, 20, 62, 1.75f, "Z+ 200 × 70/62 × 20 × 1.75"},
    };
    for (const auto& row : rows) {
        DesignInput d;
        d.shapeCode = row.shape;
        d.dimH = row.h, d.dimB = row.b, d.dimC = row.c, d.dimD = row.d, d.thickness = row.t;
        EXPECT_EQ(SectionDesignation(d), row.expected);
    }
}

TEST(report_document_info, title_joins_the_headers_that_are_given) {
    const struct {
        const char* header1;
        const char* header2;
        const char* title;
    } rows[] = {
        {"Hala magazynowa", "Płatew P1", "Hala magazynowa – Płatew P1"},
        {"Hala magazynowa", "", "Hala magazynowa"},
        {"", "Płatew P1", "Płatew P1"},
        {"", "", ""},
    };
    for (const auto& row : rows) {
        DesignInput d;
        d.header1 = row.header1;
        d.header2 = row.header2;
        const PdfDocumentInfo info = ReportDocumentInfo(d);
        EXPECT_EQ(info.title, row.title);
        EXPECT_EQ(info.author, "Ordu");
    }
}

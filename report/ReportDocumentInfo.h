#pragma once

#include <string>

struct DesignInput;

// What a PDF of the report says about itself in its document properties.
namespace report {

struct PdfDocumentInfo {
    std::string title;    // header 1 and header 2, joined by " – " when both are given
    std::string author;   // "Ordu"
    std::string subject;  // the section, e.g. "C 200 × 70 × 20 × 2"
};

// The section as an engineer names it: the shape's letter and its outer
// dimensions and thickness in mm ("C 200 × 70 × 20 × 2", "C+ 250 × 80 × 18 × 2.5",
// "Σ 300 × 75 × 20 × 2.5", "Z+ 200 × 70/62 × 20 × 2").
std::string SectionDesignation(const DesignInput& input);

PdfDocumentInfo ReportDocumentInfo(const DesignInput& input);

}  // namespace report

#include "report/ReportDocumentInfo.h"

#include "input/DesignInput.h"
#include "input/NumberText.h"

namespace report {

namespace {

std::string Millimetres(Real value) { return FormatDot(value, "####0.##"); }

const char* ShapeLetter(ShapeCode code) {
    switch (code) {
    case ShapeCode::DoubleLipChannel: return "C+";
    case ShapeCode::Sigma: return "Σ";
    case ShapeCode::LippedZ: return "Z+";
    default: return "C";
    }
}

}  // namespace

std::string SectionDesignation(const DesignInput& input) {
    const std::string times = " × ";
    std::string flange = Millimetres(input.dimB);
    if (input.shapeCode == ShapeCode::LippedZ) flange += "/" + Millimetres(input.dimD);
    return std::string(ShapeLetter(input.shapeCode)) + " " + Millimetres(input.dimH) + times + flange + times +
           Millimetres(input.dimC) + times + Millimetres(input.thickness);
}

PdfDocumentInfo ReportDocumentInfo(const DesignInput& input) {
    PdfDocumentInfo info;
    info.title = input.header1;
    if (!input.header1.empty() && !input.header2.empty()) info.title += " – ";
    info.title += input.header2;
    info.author = "Ordu";
    info.subject = SectionDesignation(input);
    return info;
}

}  // namespace report

#include "report/ReportSummary.h"

#include <cmath>

#include "input/NumberText.h"
#include "input/ReportTexts.h"

namespace report {

std::string SummaryPositionText(const SummaryRow& row, const ReportTextTables& texts) {
    if (row.span) return texts.addedTexts[AddedText::PositionSpan];
    return texts.addedTexts[AddedText::PositionSupport] + row.support;
}

std::string SummaryRatioText(int ratio, const ReportTextTables& texts) {
    switch (ratio) {
    case SummaryRatio::RestrainedFlange: return "10.3a";
    case SummaryRatio::FreeFlange: return "10.3b";
    case SummaryRatio::Interaction: return texts.addedTexts[AddedText::SummaryInteraction];
    case SummaryRatio::FreeFlangeBuckling: return texts.addedTexts[AddedText::SummaryFreeFlange];
    case SummaryRatio::SupportCombination: return "6.28c";
    default: return {};
    }
}

std::string SummaryRatioValue(int ratio, const JudgedRatio& judged) {
    // The support combination keeps the two decimals of its own check.
    const char* pattern = ratio == SummaryRatio::SupportCombination ? "#0.00" : "#0.000";
    const std::string value = std::isfinite(judged.value) ? FormatDot(judged.value, pattern) : "---";
    return value + judged.mark;
}

std::string VerdictLine(const ResultsSummary& summary, const ReportTextTables& texts) {
    if (!summary.governing) return {};
    if (summary.satisfied()) return texts.addedTexts[AddedText::VerdictSatisfied];
    std::string line = texts.addedTexts[AddedText::VerdictNotSatisfied];
    bool first = true;
    for (const FailingRatio& f : summary.failing) {
        const SummaryRow& row = summary.rows[static_cast<std::size_t>(f.row)];
        if (!first) line += ", ";
        line += SummaryRatioText(f.ratio, texts) + " (" + std::to_string(row.loadCase) + ", " +
                SummaryPositionText(row, texts) + ")";
        first = false;
    }
    return line;
}

}  // namespace report

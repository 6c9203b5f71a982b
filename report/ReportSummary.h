#pragma once

#include <string>

#include "checks/ResultsSummary.h"

struct ReportTextTables;

// The words of the results summary in the report's language: the block at
// the end of the report, the results window's status line and the last line
// of a batch run say the same.
namespace report {

// "span" or "support B 1".
std::string SummaryPositionText(const SummaryRow& row, const ReportTextTables& texts);

// The name of a ratio's column: "10.3a", "10.3b", "interaction", "free
// flange", "6.28c".
std::string SummaryRatioText(int ratio, const ReportTextTables& texts);

// A ratio as the summary prints it with its mark ("0.178 < 1",
// "0.82 < 1.25"); a ratio that is no number as "---" with its mark.
std::string SummaryRatioValue(int ratio, const JudgedRatio& judged);

// "All resistance and stability checks are satisfied", or "NOT SATISFIED: "
// followed by each failing ratio as "10.3b (1, span)", separated by ", ".
// Empty for a summary without ratios.
std::string VerdictLine(const ResultsSummary& summary, const ReportTextTables& texts);

}  // namespace report

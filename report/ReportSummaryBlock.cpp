#include <algorithm>
#include <cmath>

#include "input/NumberText.h"
#include "input/ReportTexts.h"
#include "report/ReportComposer.h"
#include "report/ReportSummary.h"

// The summary of the results after the checks: one row per check with its
// printed ratios, the governing row in bold, and the verdict.
namespace report {

namespace {

constexpr std::string_view kRowFont = fonts::kCheckNarrow;
constexpr std::string_view kGoverningFont = "1,1.35,3.0,1.,0.,0,0,0,700,5";
constexpr std::string_view kColumnHeadFont = "1,1.35,3.0,1.,0.,0,1,0,400,5";
constexpr Real kCaseX = 6;
constexpr Real kPositionX = 22;
constexpr Real kFirstRatioX = 46;
constexpr Real kRatioColumn = 24;  // five columns of "0.178 > 1!" and "0.82 < 1.25"
constexpr Real kLargestX = kFirstRatioX + 5 * kRatioColumn - 2;
constexpr Real kRowPitch = 4.5f;
constexpr Real kVerdictWidth = 166;  // the body line at the verdict's font before the engine wraps it
constexpr Real kVerdictCharacter = 1.65f;

Real RatioX(int column) { return kFirstRatioX + static_cast<Real>(column) * kRatioColumn; }

}  // namespace

void Composer::writeResultsSummary() {
    const ResultsSummary summary = SummarizeResults(s_.input, s_.section, s_.results, &s_.supports);
    if (summary.rows.empty()) return;
    const std::string verdict = VerdictLine(summary, s_.texts);
    const int verdictLines =
        1 + static_cast<int>(static_cast<Real>(CharacterCount(verdict)) * kVerdictCharacter / kVerdictWidth);

    y_ += 9;
    // The whole block on one page: heading, column heads, rows and verdict,
    // from the line before it.
    const Real height =
        10 + 6 + kRowPitch * static_cast<Real>(summary.rows.size()) + 6 + kRowPitch * static_cast<Real>(verdictLines);
    body_.keepTogetherAt(FormatDot(height, "##0.0"), y_);
    body_.textAt(3, y_, fonts::kHeading, added(AddedText::SummaryTitle));

    y_ += 6;
    body_.textAt(kCaseX, y_, kColumnHeadFont, added(AddedText::SummaryLoadCase));
    body_.textAt(kPositionX, y_, kColumnHeadFont, added(AddedText::SummaryPosition));
    int column = 0;
    for (const int ratio : SummaryRatio::kColumns)
        body_.textAt(RatioX(column++), y_, kColumnHeadFont, SummaryRatioText(ratio, s_.texts));
    body_.textAt(kLargestX, y_, kColumnHeadFont, added(AddedText::SummaryLargest));

    for (std::size_t i = 0; i < summary.rows.size(); ++i) {
        const SummaryRow& row = summary.rows[i];
        const bool governing = summary.governing && summary.governing->row == static_cast<int>(i);
        const std::string_view font = governing ? kGoverningFont : kRowFont;
        y_ += kRowPitch;
        body_.textAt(kCaseX, y_, font, std::to_string(row.loadCase));
        body_.textAt(kPositionX, y_, font, SummaryPositionText(row, s_.texts));
        column = 0;
        for (const int ratio : SummaryRatio::kColumns) {
            if (const auto& r = row.ratios[static_cast<std::size_t>(ratio - 1)])
                body_.textAt(RatioX(column), y_, font, SummaryRatioValue(ratio, *r));
            ++column;
        }
        body_.textAt(kLargestX, y_, font, std::isfinite(row.largest) ? FormatDot(row.largest, "#0.000") : "---");
    }

    y_ += 6;
    body_.textAt(kCaseX, y_,
                 summary.satisfied() ? fonts::kCheckTitle : std::string_view("1,1.65,3.5,1.,0.,0,0,0,700,5"), verdict);
    y_ += kRowPitch * static_cast<Real>(verdictLines - 1);
}

}  // namespace report

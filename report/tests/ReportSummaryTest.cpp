#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "input/DesignInput.h"
#include "input/ReportTexts.h"
#include "report/ReportSummary.h"
#include "testing/RecordingUserInterface.h"

using namespace report;

namespace {

ReportTextTables Shipped(int language) {
    ReportTextTables tables;
    RecordingUserInterface ui;
    EXPECT_TRUE(LoadReportTexts(tables, language, ORDU_DATA_DIR, ui));
    return tables;
}

JudgedRatio Judged(Real value, const char* mark) { return {value, mark}; }

// Two load cases: a passing span, a support row with its check and its
// combination, and a span of case 2 whose free flange fails.
ResultsSummary Summary(bool failing) {
    ResultsSummary s;
    SummaryRow span;
    span.loadCase = 1, span.span = true, span.check = 1;
    span.ratios[0] = Judged(0.5f, " < 1");
    SummaryRow support;
    support.loadCase = 1, support.support = "B 1", support.check = 2, support.supportCheck = 2;
    support.ratios[5] = Judged(1.2f, " <= 1.25");
    SummaryRow second;
    second.loadCase = 2, second.span = true, second.check = 3;
    second.ratios[1] = Judged(failing ? 1.03f : 0.9f, failing ? " > 1" : " < 1");
    second.ratios[4] = Judged(failing ? 1.2f : 0.4f, failing ? " > 1!" : " < 1");
    s.rows = {span, support, second};
    s.governing = GoverningRatio{1, 2, 6, 1.2f, " <= 1.25"};
    if (failing) {
        s.governing = GoverningRatio{2, 3, 5, 1.2f, " > 1!"};
        s.failing = {{2, 2}, {2, 5}};
    }
    return s;
}

}  // namespace

// The verdict line in both shipped languages: the satisfied sentence, or the
// failing ratios each with its load case and position.
TEST(report_summary, verdict_line_in_both_languages) {
    const struct {
        const char* name;
        int language;
        bool failing;
        const char* line;
    } rows[] = {
        {"polish, satisfied", LanguagePolish, false, "Warunki nośności i stateczności są spełnione"},
        {"english, satisfied", LanguageEnglish, false, "All resistance and stability checks are satisfied"},
        {"polish, failing", LanguagePolish, true, "NIE SPEŁNIONE: 10.3b (2, przęsło), pas swobodny (2, przęsło)"},
        {"english, failing", LanguageEnglish, true, "NOT SATISFIED: 10.3b (2, span), free flange (2, span)"},
    };
    for (const auto& row : rows) {
        const ReportTextTables texts = Shipped(row.language);
        EXPECT_EQ(VerdictLine(Summary(row.failing), texts), row.line) << row.name;
    }
    EXPECT_EQ(VerdictLine(ResultsSummary{}, Shipped(LanguageEnglish)), "");
}

TEST(report_summary, positions_and_values_as_printed) {
    const ReportTextTables pl = Shipped(LanguagePolish);
    const ReportTextTables en = Shipped(LanguageEnglish);
    const ResultsSummary s = Summary(false);
    EXPECT_EQ(SummaryPositionText(s.rows[0], pl), "przęsło");
    EXPECT_EQ(SummaryPositionText(s.rows[1], pl), "podpora B 1");
    EXPECT_EQ(SummaryPositionText(s.rows[1], en), "support B 1");
    EXPECT_EQ(SummaryRatioValue(1, Judged(0.1783f, " < 1")), "0.178 < 1");
    EXPECT_EQ(SummaryRatioValue(6, Judged(0.8206f, " < 1.25")), "0.82 < 1.25");
    EXPECT_EQ(SummaryRatioValue(2, Judged(std::numeric_limits<Real>::infinity(), " > 1!")), "--- > 1!");
}

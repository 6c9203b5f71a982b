/*
 * Builds the report's summary table from the ratios that PrintedRatiosOf gives for each check,
 * then judges it. SummarizeResults first lays out the rows of each load case: the span, then
 * support A, then support B. It copies each check's cross-section ratios and each support's
 * combination into those rows. A second pass sets each row's largest utilisation, lists the
 * failing ratios in row and column order and picks the governing ratio by value over limit.
 * Utilisation and SummaryRatioLimit share one rule: the support combination is judged against
 * 1.25, every other ratio against 1.
 */
#include "checks/ResultsSummary.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "checks/Ratios.h"
#include "input/DesignInput.h"
#include "input/NumberText.h"
#include "input/ShapeTraits.h"

namespace {

// A value that is not finite counts as infinite utilisation, so it outranks every finite ratio
// when the governing one is chosen.
Real Utilisation(const JudgedRatio& r, int ratio) {
    if (!std::isfinite(r.value)) return std::numeric_limits<Real>::infinity();
    return r.value / SummaryRatioLimit(ratio);
}

// Odd u is support A and even u is support B, so u = 3 and u = 4 of load case 2 name A and B of
// that case.
std::string SupportName(int u, int loadCase) {
    return (u % 2 == 1 ? "A" : "B") + FormatDot(static_cast<Real>(loadCase), " #");
}

// Only the columns that are set take part; ratio 3 is never among them, and a row without ratios
// keeps 0.
void Complete(SummaryRow& row) {
    row.largest = 0;
    for (const int ratio : SummaryRatio::kColumns)
        if (const auto& r = row.ratios[static_cast<std::size_t>(ratio - 1)])
            row.largest = std::max(row.largest, Utilisation(*r, ratio));
}

}  // namespace

Real SummaryRatioLimit(int ratio) { return ratio == SummaryRatio::SupportCombination ? kSupportCombinationLimit : 1; }

ResultsSummary SummarizeResults(const DesignInput& input, const SectionModel& model, const DesignResults& results,
                                const SupportCheckResults* supports) {
    ResultsSummary summary;
    // Clamped so that the span and support indices below stay inside the Check table.
    const int count = std::min(results.CheckCount, MaxCheckCount);
    // Combination ratios enter the rows only for shapes that may bear on the flange; otherwise no
    // support-only row is ever made.
    const bool bearsOnFlange = MayBearOnFlange(input.shapeCode, false);
    auto printed = [&](int u) { return PrintedRatiosOf(input, model, results, supports, u); };
    // Copies only the ratios 1, 2, 4 and 5 of check u; the combination comes only through the
    // support's own u, and ratio 3 is left out.
    auto sectionRow = [&](int u, SummaryRow& row) {
        const PrintedRatios r = printed(u);
        row.check = u;
        for (const int ratio : {SummaryRatio::RestrainedFlange, SummaryRatio::FreeFlange, SummaryRatio::Interaction,
                                SummaryRatio::FreeFlangeBuckling})
            row.ratios[static_cast<std::size_t>(ratio - 1)] = r[static_cast<std::size_t>(ratio - 1)];
    };
    // Odd u is the span check of load case k = (u + 1) / 2, and u + 1 is its support check; for
    // example u = 5 gives k = 3.
    for (int span = 1; span <= count; span += 2) {
        const int k = (span + 1) / 2;
        SummaryRow spanRow;
        spanRow.loadCase = k;
        spanRow.span = true;
        sectionRow(span, spanRow);
        summary.rows.push_back(spanRow);

        // There is a support check only when u + 1 is within count and has Position "e"; otherwise
        // it is 0 and no support row takes section ratios.
        const int supportCheck = span + 1 <= count && results.Check[span + 1].Position == "e" ? span + 1 : 0;
        // " 1" puts the support check's ratios on support A (u = span), anything else on B; for
        // example span 3 with " 2" puts them on the row of s = 4.
        const int governingSupport =
            supportCheck == 0 ? 0 : (results.Check[supportCheck].GoverningSupport == " 1" ? span : span + 1);
        for (const int s : {span, span + 1}) {
            if (s > count) continue;
            SummaryRow row;
            row.loadCase = k;
            row.support = SupportName(s, k);
            if (s == governingSupport) sectionRow(supportCheck, row);
            const PrintedRatios ofSupport = printed(s);
            const auto& combination = ofSupport[static_cast<std::size_t>(SummaryRatio::SupportCombination - 1)];
            if (combination && bearsOnFlange) {
                row.supportCheck = s;
                row.ratios[static_cast<std::size_t>(SummaryRatio::SupportCombination - 1)] = combination;
            }
            // A support with neither a section check nor a printed combination gets no row.
            if (row.check != 0 || row.supportCheck != 0) summary.rows.push_back(row);
        }
    }

    for (std::size_t i = 0; i < summary.rows.size(); ++i) {
        SummaryRow& row = summary.rows[i];
        Complete(row);
        for (const int ratio : SummaryRatio::kColumns) {
            const auto& r = row.ratios[static_cast<std::size_t>(ratio - 1)];
            if (!r) continue;
            const Real used = Utilisation(*r, ratio);
            // The negated test also fails a NaN or infinite value, because neither compares as <=
            // the limit.
            if (!(r->value <= SummaryRatioLimit(ratio))) summary.failing.push_back({static_cast<int>(i), ratio});
            // Compares by value over limit, and strict > keeps the first of equals. For example, a
            // combination of 1.2 (1.2 / 1.25 = 0.96) loses to a ratio 1 of 0.97.
            if (!summary.governing || used > Utilisation({summary.governing->value, {}}, summary.governing->ratio)) {
                const int u = ratio == SummaryRatio::SupportCombination ? row.supportCheck : row.check;
                summary.governing = GoverningRatio{static_cast<int>(i), u, ratio, r->value, r->mark};
            }
        }
    }
    return summary;
}

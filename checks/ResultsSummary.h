#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "checks/DesignResults.h"
#include "checks/ResultsJson.h"
#include "checks/WebCrippling.h"
#include "platform/Real.h"

struct DesignInput;
struct SectionModel;

// The verdict of a computed design: the ratios the report prints, arranged
// as the rows of the report's summary, the governing ratio and whether every
// ratio keeps within its limit. The lateral-torsional ratio (3) is not
// printed by the report and takes no part.

// Ratio numbers as in checks/Ratios.h; the summary's columns in this order.
namespace SummaryRatio {
inline constexpr int RestrainedFlange = 1;    // (10.3a)
inline constexpr int FreeFlange = 2;          // (10.3b)
inline constexpr int Interaction = 4;         // axial force and bending, N < 0
inline constexpr int FreeFlangeBuckling = 5;  // compressed free flange
inline constexpr int SupportCombination = 6;  // (6.28c), limit 1.25
inline constexpr int kColumns[] = {RestrainedFlange, FreeFlange, Interaction, FreeFlangeBuckling, SupportCombination};
}  // namespace SummaryRatio

// The limit a ratio is judged against: 1.25 for the support combination,
// 1 for the others.
Real SummaryRatioLimit(int ratio);

// One row: a cross-section check (span or support) with its ratios, or a
// support with only its combination (6.28c).
struct SummaryRow {
    int loadCase = 1;                                  // k
    int check = 0;                                     // u of the cross-section check; 0 for a support-only row
    bool span = false;                                 // "span"; otherwise a support named by `support`
    std::string support;                               // "A 1", "B 1": the support's letter and the load case
    int supportCheck = 0;                              // u of the support whose combination is in the row; 0 without
    std::array<std::optional<JudgedRatio>, 6> ratios;  // by ratio number - 1; 3 is never set
    Real largest = 0;  // largest value / limit of the row (infinite for a ratio that is no number)
};

struct GoverningRatio {
    int row = 0;     // index into rows
    int check = 0;   // u whose ratio it is (the support's u for 6.28c)
    int ratio = 0;   // ratio number
    Real value = 0;  // as printed
    std::string mark;
};

struct FailingRatio {
    int row = 0;
    int ratio = 0;
};

struct ResultsSummary {
    std::vector<SummaryRow> rows;
    std::optional<GoverningRatio> governing;  // none when no ratio is printed
    std::vector<FailingRatio> failing;        // ratios above their limit, in row and column order
    bool satisfied() const { return failing.empty(); }
};

// The summary of a completed Compute run. Rows per load case k: the span,
// then its supports A k and B k in that order; the support check (its
// position "e") is the row of the support its governing moment belongs to
// (" 1": A, " 2": B), and carries that support's combination; a support
// whose combination is printed without a check of its own (the other support
// of the case, or both in the simply supported scheme) has a row of its own.
// A ratio fails when it is above its limit (the marks " > 1" and " > 1!")
// or is no number; governing is the largest value / limit (the first of
// equals).
ResultsSummary SummarizeResults(const DesignInput& input, const SectionModel& model, const DesignResults& results,
                                const SupportCheckResults* supports);

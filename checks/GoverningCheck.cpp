#include "checks/GoverningCheck.h"

#include <cmath>
#include <limits>

#include "checks/ComputeCommand.h"
#include "checks/ResultsSummary.h"

namespace {

// The summary's column words (its English ones: the table is read beside
// data of any language).
constexpr const char* kColumnName[6] = {"10.3a", "10.3b", "", "interaction", "free flange", "6.28c"};

}  // namespace

std::optional<GoverningCheck> GoverningCheckOf(const DesignInput& input, const SectionModel& model,
                                               const ComputeRecord& record) {
    // One rule for what governs: the report's results summary.
    const ResultsSummary summary = SummarizeResults(input, model, record.results, &record.supports);
    if (!summary.governing) return std::nullopt;
    const GoverningRatio& g = *summary.governing;
    const Real limit = SummaryRatioLimit(g.ratio);
    Real utilisation = g.value / limit;
    if (std::isnan(utilisation)) utilisation = std::numeric_limits<Real>::infinity();
    return GoverningCheck{g.check, g.ratio, g.value, limit, utilisation};
}

std::string GoverningCheckName(const GoverningCheck& governing) {
    const std::string check = "u" + std::to_string(governing.check);
    if (governing.ratio < 1 || governing.ratio > 6 || *kColumnName[governing.ratio - 1] == '\0') return check;
    return check + " " + kColumnName[governing.ratio - 1];
}

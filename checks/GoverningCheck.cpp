#include "checks/GoverningCheck.h"

#include <cmath>
#include <limits>

#include "checks/ComputeCommand.h"
#include "checks/Ratios.h"
#include "checks/ResultsJson.h"

namespace {

constexpr const char* kFormula[6] = {"10.3a", "10.3b", "LT", "6.36", "10.6", "6.28c"};
constexpr std::size_t kLateralTorsional = 2;

}  // namespace

std::optional<GoverningCheck> GoverningCheckOf(const DesignInput& input, const SectionModel& model,
                                               const ComputeRecord& record) {
    std::optional<GoverningCheck> governing;
    const DesignResults& results = record.results;
    for (int u = 1; u <= results.CheckCount && u <= MaxCheckCount; ++u) {
        const PrintedRatios printed = PrintedRatiosOf(input, model, results, &record.supports, u);
        for (std::size_t i = 0; i < printed.size(); ++i) {
            if (!printed[i] || i == kLateralTorsional) continue;
            const Real limit = i == 5 ? kSupportCombinationLimit : Real(1);
            Real utilisation = printed[i]->value / limit;
            if (std::isnan(utilisation)) utilisation = std::numeric_limits<Real>::infinity();
            if (governing && utilisation <= governing->utilisation) continue;
            governing = GoverningCheck{u, static_cast<int>(i) + 1, printed[i]->value, limit, utilisation};
        }
    }
    return governing;
}

std::string GoverningCheckName(const GoverningCheck& governing) {
    if (governing.ratio < 1 || governing.ratio > 6) return "u" + std::to_string(governing.check);
    return "u" + std::to_string(governing.check) + " " + kFormula[governing.ratio - 1];
}

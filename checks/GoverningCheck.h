#pragma once

#include <optional>
#include <string>

#include "platform/Real.h"

struct ComputeRecord;
struct DesignInput;
struct SectionModel;

// The check that governs a completed run, as the report's results summary
// finds it (checks/ResultsSummary.h): of every ratio the report prints, the
// one nearest its limit (1, or 1.25 for the support combination 6.28c). The
// run passes when that utilisation is at most 1.
struct GoverningCheck {
    int check = 0;         // u, 1..6
    int ratio = 0;         // 1, 2, 4, 5 or 6 in the order of PrintedRatios
    Real value = 0;        // the ratio as printed
    Real limit = 1;        // 1, or 1.25 for ratio 6
    Real utilisation = 0;  // value / limit; not a number counts as exceeded

    bool passes() const { return utilisation <= 1; }
};

// Nothing when the run printed no ratio at all.
std::optional<GoverningCheck> GoverningCheckOf(const DesignInput& input, const SectionModel& model,
                                               const ComputeRecord& record);

// The check as the summary's columns name it: "u" and the check number, a
// blank and the column: "u1 10.3a", "u2 10.3b", "u3 interaction",
// "u1 free flange" (the compressed free flange), "u2 6.28c" (support).
std::string GoverningCheckName(const GoverningCheck& governing);

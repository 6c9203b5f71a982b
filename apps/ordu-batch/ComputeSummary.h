#pragma once

#include <string>
#include <vector>

#include "checks/ComputeCommand.h"
#include "checks/ResultsJson.h"

struct DesignInput;
struct SectionModel;

// The results of a Compute run as a readable text, check by check: the
// design actions, the moments of the scheme, the effective section with the
// critical stress, chi_d and reduced thickness of every stiffener, the
// restraint from the sheeting, the free-flange and buckling values, and the
// ratios with their marks where the report prints them (PrintedRatiosOf).
// Forces in kN, moments in kNm,
// lengths in mm, areas in mm², second moments in cm⁴, moduli in cm³.
std::vector<std::string> ComputeSummary(const DesignInput& input, const SectionModel& model,
                                        const ComputeRecord& record);

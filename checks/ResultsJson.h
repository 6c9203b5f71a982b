#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "checks/DesignResults.h"
#include "checks/WebCrippling.h"
#include "input/UserInterface.h"
#include "platform/Real.h"

struct DesignInput;
struct SectionModel;
struct CheckSections;

// The results of a Compute run as one JSON document for scripting (UTF-8).
// Units are those of the results: mm, mm², mm⁴, N, Nmm, N/mm²; the scheme
// moments and free-flange moments in kNm, loads in kN and kN/m. Numbers that
// are not finite are written as null.
//
// {
//   "section": { every gross-section property, the six free-flange values,
//                "S", "S_req" [kN] },
//   "stiffenerGroups": [ { "firstWall", "lastWall", "stiffenerArea", ... } ],
//   "run": { "CheckCount", "Lambda1", "CDA", "CDC", "CD", "CDCFactor",
//            "FlangeCoeff1", "FlangeCoeff2" },
//   "checks": [ { "u", every CheckResult field, "scheme": {...},
//                 "support": {...}, "ratios": [ six entries ],
//                 "distortional": { "compression": [...], "bending": [...] } } ],
//   "governing": { "u", "ratio", "value", "mark" } or null,
//   "verdict": "pass" | "fail" or null,
//   "stop": { "text", "caption" } or null
// }
// The six ratios, in their order (restrained flange, free flange,
// lateral-torsional buckling, interaction, compressed free flange, support
// combination), are { "value": r, "mark": " < 1" } or null where the report
// prints none (see PrintedRatiosOf). "governing" is the ratio of the
// results summary (checks/ResultsSummary.h) that comes nearest its limit:
// the check u it belongs to (the support's for the combination), its number
// 1..6, value and mark; "verdict" is "pass" when no printed ratio is above
// its limit. Both are null when no ratios are printed (a stopped run).
// "distortional" holds, per iteration, the stiffeners of its last pass:
// { "stiffener": j, "group": plate element stiffened (1 upper flange, 2 web,
// 3 lower flange), "As" [mm²], "Is" [mm⁴], "K" [N/mm²], "sigmaS", "sigmaCr"
// [N/mm²], "lambdaD", "chiD" [-], "tRed" [mm] }; an empty list where the
// iteration did not run (no compression, no moment, no sections given). K is
// the stiffener's own spring: for the sigma's coupled pair the diagonal term
// of the pair's spring matrix (the other stiffener held).

// One judged ratio as the report prints it.
struct JudgedRatio {
    Real value = 0;
    std::string mark;  // " < 1", " <= 1", " > 1", " > 1!" (or against 1.25 for the support)
};
using PrintedRatios = std::array<std::optional<JudgedRatio>, 6>;

// The ratios of check u where the report prints them: 1 and 2 always; 3
// when the free flange is compressed (sigma_b < 0); 4 under compression
// (N < 0); 5 when MxCorr > 0 and sigma_b < 0 (N >= 0), or MxCorr > 0 or
// sigma_b < 0 (N < 0); none of these for a check whose Position is "0".
// 6 is the combination of support u (support through the flange, support
// checked), with the moduli of the check whose report shows it: the support
// check of the load case, or its span check for a simple beam; it is given
// also on a check whose Position is "0", whose support it belongs to.
PrintedRatios PrintedRatiosOf(const DesignInput& input, const SectionModel& model, const DesignResults& results,
                              const SupportCheckResults* supports, int u);

struct ResultsJsonInput {
    const DesignInput* input = nullptr;  // may be null: every ratio null
    const SectionModel* model = nullptr;
    const DesignResults* results = nullptr;
    const SupportCheckResults* supports = nullptr;      // may be null: every support unchecked
    const PerCheck<CheckSections>* sections = nullptr;  // may be null: no distortional values
    std::optional<Message> stop;                        // the message that stopped the run
};

std::string ResultsJson(const ResultsJsonInput& in);

// The document of one Compute run: its design, section, record and outcome
// (the stop is the outcome's message).
struct ComputeRecord;
struct ComputeOutcome;
std::string ResultsJson(const DesignInput& input, const SectionModel& model, const ComputeRecord& record,
                        const ComputeOutcome& outcome);

// Escapes a UTF-8 text as a JSON string, quotes included: the quote, the
// backslash and the control characters are escaped, every other byte is
// written as it stands.
std::string JsonString(std::string_view text);

// A number in its shortest form that reads back to the same float; null when
// it is not finite.
std::string JsonNumber(Real value);

// Calls f(name, value) for every real field of a check, in declaration order.
template <typename F> void ForEachRealField(const CheckResult& c, F&& f) {
    f("NEd", c.NEd);
    f("MxEd", c.MxEd);
    f("MyEd", c.MyEd);
    f("AeffN", c.AeffN);
    f("AeffMx", c.AeffMx);
    f("IxEffMx", c.IxEffMx);
    f("MxCorr", c.MxCorr);
    f("MyCorr", c.MyCorr);
    f("WeffTop", c.WeffTop);
    f("WeffBottom", c.WeffBottom);
    f("MfzTorsion", c.MfzTorsion);
    f("MfzTorsionOpposite", c.MfzTorsionOpposite);
    f("MzFlange1", c.MzFlange1);
    f("MzFlange2", c.MzFlange2);
    f("MfzLateral1", c.MfzLateral1);
    f("MfzLateral2", c.MfzLateral2);
    f("Bmod", c.Bmod);
    f("SpringK", c.SpringK);
    f("SpringR", c.SpringR);
    f("KRSpan", c.KRSpan);
    f("KRSupport", c.KRSupport);
    f("Lfz", c.Lfz);
    f("LfzAxial", c.LfzAxial);
    f("Ifz", c.Ifz);
    f("LambdaBarX", c.LambdaBarX);
    f("PhiX", c.PhiX);
    f("ChiX", c.ChiX);
    f("LambdaBarZ", c.LambdaBarZ);
    f("PhiZ", c.PhiZ);
    f("ChiZ", c.ChiZ);
    f("LambdaBarFz", c.LambdaBarFz);
    f("ChiFz", c.ChiFz);
    f("LambdaBarLT", c.LambdaBarLT);
    f("PhiLT", c.PhiLT);
    f("ChiLT", c.ChiLT);
    f("LambdaBarAxial", c.LambdaBarAxial);
    f("PhiAxial", c.PhiAxial);
    f("ChiAxial", c.ChiAxial);
    f("Kyy", c.Kyy);
    f("KFlange", c.KFlange);
}

/*
 * Builds the lines of the "Wyniki obliczeń" block of a batch run from a completed ComputeRecord.
 * ComputeSummary starts with the rotational stiffnesses and λ1, then adds a block per check from 1
 * to CheckCount, capped at MaxCheckCount. Each block, built by CheckLines, holds the title, the
 * actions, the scheme and corrected moments, the effective section, the stiffeners of both
 * iterations, the stability values and the ratios chosen by PrintedRatiosOf. The check number u
 * indexes results.Check, results.Scheme, record.sections and input.axialForce alike, starting at
 * 1. Numbers are formatted through SummaryNumber patterns and laid out through SummaryLine.
 */
#include "ComputeSummary.h"

#include "DesignSummary.h"
#include "checks/SigmaStiffeners.h"
#include "input/DesignInput.h"

namespace {

// Labels of the six ratios, in the order of PrintedRatios.
constexpr const char* kRatioLabels[6] = {
    "1. naprężenia w pasie przytrzymanym (10.3a)",
    "2. naprężenia w pasie swobodnym (10.3b)",
    "3. zwichrzenie",
    "4. stateczność przy ściskaniu i zginaniu",
    "5. wyboczenie ściskanego pasa swobodnego",
    "6. podpora: M/Mc,Rd + F/Rw,Rd",
};

// With no pattern given, a value is printed with three decimals.
std::string N(Real value, const char* pattern = "0.000") { return SummaryNumber(value, pattern); }

// "name = value" items joined on one line.
std::string Items(std::initializer_list<std::pair<const char*, std::string>> items) {
    // Items joined by three spaces: {{"a", "1"}, {"b", "2"}} gives "a = 1   b = 2".
    std::string text;
    for (const auto& [name, value] : items) {
        if (!text.empty()) text += "   ";
        text += std::string(name) + " = " + value;
    }
    return text;
}

std::string CheckTitle(const CheckResult& c, int u) {
    // Two checks per load scheme: checks 1 and 2 give scheme 1, 3 and 4 give 2, 5 and 6 give 3.
    const int k = (u + 1) / 2;
    // "e" appends GoverningSupport directly after "podpora"; any Position other than "s" or "e"
    // gets the simple-beam text.
    std::string where = c.Position == "s"   ? "przęsło (s)"
                        : c.Position == "e" ? "podpora (e, podpora" + c.GoverningSupport + ")"
                                            : "podpora belki swobodnie podpartej (0): bez sprawdzeń przekroju";
    return "Sprawdzenie " + std::to_string(u) + ": schemat obc. " + std::to_string(k) + ", " + where;
}

// Only the first three lines always appear; each later group is printed only when its guard shows
// that the values were computed for this check.
void StabilityLines(std::vector<std::string>& out, const CheckResult& c, Real axialForce) {
    out.push_back(SummaryLine("Poszycie: b_mod, K, R", Items({{"b_mod", N(c.Bmod, "0.0") + " mm"},
                                                              {"K", N(c.SpringK, "0.000000") + " N/mm2"},
                                                              {"R", N(c.SpringR, "0.000")}})));
    out.push_back(
        SummaryLine("Współczynniki k_R (Tabl. 10.1)", Items({{"k_R,m", N(c.KRSpan)}, {"k_R,e", N(c.KRSupport)}})));
    out.push_back(SummaryLine("Momenty pasa swobodnego [kNm]", Items({{"M_fz,skręc", N(c.MfzTorsion)},
                                                                      {"M_z,fl1", N(c.MzFlange1)},
                                                                      {"M_z,fl2", N(c.MzFlange2)},
                                                                      {"M_fz,lat2", N(c.MfzLateral2)}})));
    // Lateral-torsional values are printed only when the corrected moment MxCorr is positive.
    if (c.MxCorr > 0)
        out.push_back(SummaryLine("Pas swobodny (zwichrzenie)", Items({{"l_fz", N(c.Lfz, "0") + " mm"},
                                                                       {"i_fz", N(c.Ifz, "0.00") + " mm"},
                                                                       {"λ_fz", N(c.LambdaBarLT)},
                                                                       {"Φ_LT", N(c.PhiLT)},
                                                                       {"χ_LT", N(c.ChiLT)}})));
    if (c.LfzAxial > 0)
        out.push_back(SummaryLine("Pas swobodny na podłożu (ściskanie)", Items({{"l'_fz", N(c.LfzAxial, "0") + " mm"},
                                                                                {"λ'_fz", N(c.LambdaBarAxial)},
                                                                                {"Φ'_z,d", N(c.PhiAxial)},
                                                                                {"χ'_z,d", N(c.ChiAxial)}})));
    // The buckling and interaction values about y are printed only when this check's axial force
    // in the input is negative.
    if (axialForce < 0) {
        out.push_back(SummaryLine("Wyboczenie względem osi y",
                                  Items({{"λ_y", N(c.LambdaBarX)}, {"Φ_y", N(c.PhiX)}, {"χ_y", N(c.ChiX)}})));
        out.push_back(SummaryLine("Interakcja", Items({{"k_yy", N(c.Kyy)}, {"k_yz,d", N(c.KFlange)}})));
    }
    // Printed when either chi_fz or chi_z is nonzero; both zero skips the line.
    if (c.ChiFz != 0 || c.ChiZ != 0)
        out.push_back(SummaryLine("Pas swobodny, krzywa b",
                                  Items({{"λ_fz", N(c.LambdaBarFz)}, {"χ_fz", N(c.ChiFz)}, {"χ_z", N(c.ChiZ)}})));
}

// One line per stiffener of the last pass of an iteration that ran: its
// critical stress, chi_d and reduced thickness.
void StiffenerLines(std::vector<std::string>& out, const char* action, const EffectiveSectionResult& iteration) {
    // An iteration that was not needed prints nothing, not even a header.
    if (iteration.status == IterationStatus::NotNeeded) return;
    const StiffenerStates& st = iteration.stiffeners;
    // Stiffener items are numbered from 1, and the count is capped at MaxStiffenerGroups so that a
    // larger count never reads past the table.
    for (int j = 1; j <= st.count && j <= MaxStiffenerGroups; ++j) {
        const StiffenerState& s = st.items[j];
        const std::string label = "Usztywnienie " + std::to_string(j) + " (" + action + ")";
        // A critical stress at or above kNoBucklingStress is printed as text instead of a number.
        const std::string critical = s.sigmaCr >= kNoBucklingStress ? "nie ściskane" : N(s.sigmaCr, "0.0") + " N/mm2";
        out.push_back(
            SummaryLine(label, Items({{"σ_cr,s", critical}, {"χ_d", N(s.chiD)}, {"t_red", N(s.ts) + " mm"}})));
    }
}

void CheckLines(std::vector<std::string>& out, const DesignInput& input, const ComputeRecord& record,
                const PrintedRatios& ratios, int u) {
    const CheckResult& c = record.results.Check[u];
    const SchemeActions& s = record.results.Scheme[u];
    out.emplace_back();
    out.push_back(CheckTitle(c, u));
    // The support of a simple beam gives at most the ratio line for index 5, right after its
    // title.
    if (c.Position == "0") {
        // The support of a simple beam: only its support combination, when checked.
        if (ratios[5])
            out.push_back(SummaryLine(std::string("  ") + kRatioLabels[5], N(ratios[5]->value), ratios[5]->mark));
        return;
    }
    // Forces are divided by 1000 and moments by 1e6 to give the printed kN and kNm, so an NEd of
    // 12500 shows as 12.5 kN.
    out.push_back(SummaryLine("Oddziaływania", Items({{"N_Ed", N(c.NEd / 1000, "0.00") + " kN"},
                                                      {"M_y,Ed", N(c.MxEd / 1e6f) + " kNm"},
                                                      {"M_z,Ed", N(c.MyEd / 1e6f) + " kNm"}})));
    out.push_back(SummaryLine("Momenty schematu [kNm]", Items({{"M1y", N(s.MomentStart)},
                                                               {"M2y", N(s.MomentEnd)},
                                                               {"Msy", N(s.MomentSpan)},
                                                               {"C_my", N(s.EquivalentMomentFactor, "0.00")}})));
    // The corrected moments are divided by 1e6, as the actions are, to give kNm.
    out.push_back(SummaryLine("Momenty skorygowane [kNm]",
                              Items({{"M_y,skoryg", N(c.MxCorr / 1e6f)}, {"M_z,skoryg", N(c.MyCorr / 1e6f)}})));
    out.push_back(SummaryLine("Przekrój efektywny", Items({{"A_eff,N", N(c.AeffN, "0.0") + " mm2"},
                                                           {"A_eff,M", N(c.AeffMx, "0.0") + " mm2"},
                                                           {"I_eff,y", N(c.IxEffMx / 1e4f, "0.000") + " cm4"}})));
    out.push_back(SummaryLine("Wskaźniki efektywne", Items({{"W_eff,g", N(c.WeffTop / 1e3f, "0.000") + " cm3"},
                                                            {"W_eff,d", N(c.WeffBottom / 1e3f, "0.000") + " cm3"}})));
    // The compression iteration comes before the bending one, and each label names which of the
    // two it is.
    StiffenerLines(out, "ściskanie", record.sections[u].compression);
    StiffenerLines(out, "zginanie", record.sections[u].bending);
    StabilityLines(out, c, input.axialForce[u]);
    out.push_back("  Wytężenie:");
    // Ratios left empty are skipped; index i picks the label of the same position in kRatioLabels.
    for (std::size_t i = 0; i < ratios.size(); ++i)
        if (ratios[i])
            out.push_back(SummaryLine(std::string("  ") + kRatioLabels[i], N(ratios[i]->value), ratios[i]->mark));
}

}  // namespace

std::vector<std::string> ComputeSummary(const DesignInput& input, const SectionModel& model,
                                        const ComputeRecord& record) {
    const DesignResults& r = record.results;
    std::vector<std::string> out{"", "Wyniki obliczeń"};
    out.push_back(
        SummaryLine("Sztywność obrotowa C_D [Nmm/mm/rad]",
                    Items({{"C_D,A", N(r.CDA, "0.0")}, {"C_D,C", N(r.CDC, "0.0")}, {"C_D", N(r.CD, "0.0")}})));
    // λ1 is the one value here printed with two decimals.
    out.push_back(SummaryLine("λ1", N(r.Lambda1, "0.00")));
    // Checks are numbered from 1; a CheckCount above MaxCheckCount is cut to that maximum.
    for (int u = 1; u <= r.CheckCount && u <= MaxCheckCount; ++u)
        CheckLines(out, input, record, PrintedRatiosOf(input, model, r, &record.supports, u), u);
    return out;
}

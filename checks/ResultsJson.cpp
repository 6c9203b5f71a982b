/*
 * Builds the JSON of a Compute run as one string. JsonWriter appends tokens and inserts the commas
 * between members. The Write* helpers emit the section, the stiffener groups, the run values, one
 * record per check with its printed ratios and distortional states, the verdict and the stop. In
 * ResultsJson(in) each part is written only when its pointer is set, while "stop" is always
 * present. Numbers that are not finite become null.
 */
#include "checks/ResultsJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "checks/ComputeCommand.h"
#include "checks/Ratios.h"
#include "checks/ResultsSummary.h"
#include "input/DesignInput.h"
#include "section/SectionStep.h"

namespace {

// Members of one object or array, separated by commas as they are added.
class JsonWriter {
public:
    // The growing output; the top-level ResultsJson returns it after the outer '}'.
    std::string text;

    // first_ is reset after the bracket, so the first member inside the container gets no leading
    // comma.
    void open(char bracket) {
        separate();
        text += bracket;
        first_ = true;
    }
    // first_ is cleared so that a sibling following the closed container is preceded by a comma.
    void close(char bracket) {
        text += bracket;
        first_ = false;
    }
    // keyed_ tells the next separate() that a value follows its key, so no comma is put between
    // them.
    void key(std::string_view name) {
        separate();
        text += JsonString(name);
        text += ':';
        keyed_ = true;
    }
    void raw(std::string_view value) {
        separate();
        text += value;
    }
    // The comma operator runs key before raw, so each helper writes one "name":value pair.
    void number(std::string_view name, Real v) { key(name), raw(JsonNumber(v)); }
    void integer(std::string_view name, long long v) { key(name), raw(std::to_string(v)); }
    void boolean(std::string_view name, bool v) { key(name), raw(v ? "true" : "false"); }
    void string(std::string_view name, std::string_view v) { key(name), raw(JsonString(v)); }

private:
    // Trace: open('{') sets first_; key("a") writes no comma and sets keyed_; raw("1") consumes
    // keyed_; key("b") now finds first_ false and writes ',', giving {"a":1,"b":...
    void separate() {
        if (keyed_) {
            keyed_ = false;
            return;
        }
        if (!first_) text += ',';
        first_ = false;
    }
    bool first_ = true;
    bool keyed_ = false;
};

void WriteBox(JsonWriter& w, std::string_view name, const SectionBox& b) {
    w.key(name);
    w.open('{');
    w.number("xMin", b.xMin);
    w.number("xMax", b.xMax);
    w.number("yMin", b.yMin);
    w.number("yMax", b.yMax);
    w.close('}');
}

void WriteSection(JsonWriter& w, const SectionModel& m) {
    const SectionProperties& p = m.properties;
    w.key("section");
    w.open('{');
    w.integer("shapeCode", ShapeNumber(m.shapeCode));
    w.number("area", p.area);
    w.number("centroidX", p.centroidX);
    w.number("centroidY", p.centroidY);
    // Writes actionCentroidX and actionCentroidY, each as an array of three numbers.
    for (const char* axis : {"X", "Y"}) {
        w.key(std::string("actionCentroid") + axis);
        w.open('[');
        const auto& values = axis[0] == 'X' ? p.actionCentroidX : p.actionCentroidY;
        // These arrays are read from index 1, so index 0 is not written.
        for (int a = 1; a <= 3; ++a) w.raw(JsonNumber(values[a]));
        w.close(']');
    }
    w.number("Ix", p.Ix);
    w.number("Iy", p.Iy);
    w.number("Ixy", p.Ixy);
    w.number("principalAngle", p.principalAngle);
    w.number("Imax", p.Imax);
    w.number("Imin", p.Imin);
    w.number("ix", p.ix);
    w.number("iy", p.iy);
    w.number("IT", p.IT);
    w.number("Iw", p.Iw);
    w.number("shearCentreX", p.shearCentreX);
    w.number("shearCentreY", p.shearCentreY);
    WriteBox(w, "outerBox", p.outerBox);
    WriteBox(w, "drawingBox", p.drawingBox);
    // bendCount is written through number(), so it is printed as a Real.
    w.number("bendCount", p.bendCount);
    w.number("fya", p.fya);
    w.number("integralRx", p.integralRx);
    w.number("integralRy", p.integralRy);
    const FreeFlangeValues& f = m.freeFlange;
    w.number("freeFlangeA", f.freeFlangeA);
    w.number("freeFlangeI", f.freeFlangeI);
    w.number("freeFlangeA2", f.freeFlangeA2);
    w.number("freeFlangeI2", f.freeFlangeI2);
    w.number("freeFlangeW1", f.freeFlangeW1);
    w.number("freeFlangeW2", f.freeFlangeW2);
    w.number("S", m.sheetShearStiffness);
    w.number("S_req", m.requiredShearStiffness);
    w.close('}');
}

void WriteStiffeners(JsonWriter& w, const StiffenerGroups& groups) {
    w.key("stiffenerGroups");
    w.open('[');
    // Groups are numbered from 1, and the loop also stops at MaxStiffenerGroups whatever
    // stiffenerGroupCount says.
    for (int g = 1; g <= groups.stiffenerGroupCount && g <= MaxStiffenerGroups; ++g) {
        const StiffenerGroup& s = groups.groups[g];
        w.open('{');
        w.integer("firstWall", s.firstWall);
        w.integer("lastWall", s.lastWall);
        w.number("stiffenerArea", s.stiffenerArea);
        w.number("stiffenerCentroidX", s.stiffenerCentroidX);
        w.number("stiffenerCentroidY", s.stiffenerCentroidY);
        w.number("stiffenerJx", s.stiffenerJx);
        w.number("stiffenerJy", s.stiffenerJy);
        w.number("stiffenerJxy", s.stiffenerJxy);
        w.number("stiffenerIparallel", s.stiffenerIparallel);
        w.number("stiffenedAngle", s.stiffenedAngle);
        w.close('}');
    }
    w.close(']');
}

void WriteRun(JsonWriter& w, const DesignResults& r) {
    w.key("run");
    w.open('{');
    w.integer("CheckCount", r.CheckCount);
    w.number("Lambda1", r.Lambda1);
    w.number("CDA", r.CDA);
    w.number("CDC", r.CDC);
    w.number("CD", r.CD);
    w.number("CDCFactor", r.CDCFactor);
    w.number("FlangeCoeff1", r.FlangeCoeff1);
    w.number("FlangeCoeff2", r.FlangeCoeff2);
    w.close('}');
}

void WriteScheme(JsonWriter& w, const SchemeActions& s) {
    w.key("scheme");
    w.open('{');
    w.number("MomentStart", s.MomentStart);
    w.number("MomentSpan", s.MomentSpan);
    w.number("MomentEnd", s.MomentEnd);
    w.number("LoadEccentricity", s.LoadEccentricity);
    w.number("EndMomentRatio", s.EndMomentRatio);
    w.number("EquivalentMomentFactor", s.EquivalentMomentFactor);
    w.number("SecondMomentFactor", s.SecondMomentFactor);
    w.number("SupportMoment", s.SupportMoment);
    w.number("SupportReaction", s.SupportReaction);
    w.close('}');
}

void WriteSupport(JsonWriter& w, const SupportCheckResult& s) {
    w.key("support");
    w.open('{');
    w.boolean("SupportChecked", s.SupportChecked);
    w.integer("WebCategory", s.WebCategory);
    w.number("KFactor", s.KFactor);
    w.number("K1", s.K1);
    w.number("K2", s.K2);
    w.number("K3", s.K3);
    w.number("K4", s.K4);
    w.number("K5", s.K5);
    w.number("WebCripplingResistance", s.WebCripplingResistance);
    w.close('}');
}

void WriteRatios(JsonWriter& w, const PrintedRatios& ratios) {
    w.key("ratios");
    w.open('[');
    for (const auto& r : ratios) {
        // A ratio that is not shown is written as null, so the array keeps one place for each
        // ratio in its fixed order.
        if (!r) {
            w.raw("null");
            continue;
        }
        w.open('{');
        w.number("value", r->value);
        w.string("mark", r->mark);
        w.close('}');
    }
    w.close(']');
}

void WriteStiffenerStates(JsonWriter& w, std::string_view name, const EffectiveSectionResult* iteration) {
    w.key(name);
    w.open('[');
    // Stiffener states are listed only when the iteration exists and was run; otherwise the loop
    // runs over a default StiffenerStates.
    const bool ran = iteration && iteration->status != IterationStatus::NotNeeded;
    const StiffenerStates empty;
    const StiffenerStates& states = ran ? iteration->stiffeners : empty;
    for (int j = 1; j <= states.count && j <= MaxStiffenerGroups; ++j) {
        const StiffenerState& s = states.items[j];
        w.open('{');
        w.integer("stiffener", j);
        w.integer("group", s.element);
        w.number("As", s.As);
        w.number("Is", s.Is);
        w.number("K", s.K);
        w.number("sigmaS", s.sigma);
        w.number("sigmaCr", s.sigmaCr);
        w.number("lambdaD", s.lambdaD);
        w.number("chiD", s.chiD);
        w.number("tRed", s.ts);
        w.close('}');
    }
    w.close(']');
}

void WriteDistortional(JsonWriter& w, const CheckSections* sections) {
    w.key("distortional");
    w.open('{');
    WriteStiffenerStates(w, "compression", sections ? &sections->compression : nullptr);
    WriteStiffenerStates(w, "bending", sections ? &sections->bending : nullptr);
    w.close('}');
}

void WriteChecks(JsonWriter& w, const ResultsJsonInput& in) {
    const DesignResults& r = *in.results;
    w.key("checks");
    w.open('[');
    // Checks are numbered from 1, and the loop also stops at MaxCheckCount.
    for (int u = 1; u <= r.CheckCount && u <= MaxCheckCount; ++u) {
        const CheckResult& c = r.Check[u];
        w.open('{');
        w.integer("u", u);
        w.string("Position", c.Position);
        w.string("GoverningSupport", c.GoverningSupport);
        // Writes every Real field of the check under the name ForEachRealField gives it.
        ForEachRealField(c, [&w](std::string_view name, Real v) { w.number(name, v); });
        WriteScheme(w, r.Scheme[u]);
        // Without support results a default SupportCheckResult is written, so each check record
        // has the same keys.
        WriteSupport(w, in.supports ? (*in.supports)[u] : SupportCheckResult{});
        const bool printed = in.input && in.model;
        // Ratios need both the input and the section model; when either is missing a default
        // PrintedRatios is written.
        WriteRatios(w, printed ? PrintedRatiosOf(*in.input, *in.model, r, in.supports, u) : PrintedRatios{});
        WriteDistortional(w, in.sections ? &(*in.sections)[u] : nullptr);
        w.close('}');
    }
    w.close(']');
}

// Pairs a ratio with its mark judged against 1.
JudgedRatio Judged(Real r) { return {r, RatioMark(r)}; }

// The governing ratio and the verdict; both null for a run without ratios.
void WriteVerdict(JsonWriter& w, const ResultsJsonInput& in) {
    // The summary needs the input and the model, like the printed ratios.
    std::optional<ResultsSummary> summary;
    if (in.input && in.model) summary = SummarizeResults(*in.input, *in.model, *in.results, in.supports);
    w.key("governing");
    if (summary && summary->governing) {
        const GoverningRatio& g = *summary->governing;
        w.open('{');
        w.integer("u", g.check);
        w.integer("ratio", g.ratio);
        w.number("value", g.value);
        w.string("mark", g.mark);
        w.close('}');
    } else {
        w.raw("null");
    }
    w.key("verdict");
    // The verdict depends only on satisfied(). With no governing ratio it is null, matching the
    // governing key.
    if (summary && summary->governing) w.raw(summary->satisfied() ? "\"pass\"" : "\"fail\"");
    else w.raw("null");
}

}  // namespace

PrintedRatios PrintedRatiosOf(const DesignInput& input, const SectionModel& model, const DesignResults& results,
                              const SupportCheckResults* supports, int u) {
    PrintedRatios printed;
    // A u outside 1..CheckCount or above MaxCheckCount gives a result with no ratios set.
    if (u < 1 || u > results.CheckCount || u > MaxCheckCount) return printed;
    const CheckResult& c = results.Check[u];
    const Real axial = input.axialForce[u];
    // ComputeCheckRatios gives nothing for a check at Position "0"; then at most the support ratio
    // below is set.
    if (const auto r = ComputeCheckRatios(input, RatioSectionOf(input, model), results, u)) {
        const Real sigmaB = r->freeFlangeBuckling.sigmaB;
        printed[0] = Judged(r->restrainedFlange.ratio);
        printed[1] = Judged(r->freeFlange.ratio);
        // Lateral-torsional buckling is shown only when sigma_b < 0, i.e. when the free flange is
        // compressed.
        if (sigmaB < 0) printed[2] = Judged(r->lateralTorsional);
        if (r->interaction) printed[3] = Judged(r->interaction->ratio);
        // Under tension (N >= 0) the free-flange buckling ratio needs both MxCorr > 0 and sigma_b
        // < 0; under compression either one is enough. For example N = -10, MxCorr = -5·10⁶ and
        // sigma_b = -3 show it.
        const bool flangeBuckling = axial >= 0 ? (c.MxCorr > 0 && sigmaB < 0) : (c.MxCorr > 0 || sigmaB < 0);
        if (flangeBuckling) printed[4] = Judged(r->freeFlangeBuckling.ratio);
    }
    // The support ratio is formed only for supportType 0 and only when that support was checked.
    if (supports && input.supportType == 0 && (*supports)[u].SupportChecked) {
        // Checks come in pairs sharing support k, for example u = 3 and u = 4 give k = 2. A simple
        // beam shows the support with check 2k - 1 = 3, any other scheme with 2k = 4.
        const int k = (u + 1) / 2;
        const int shownBy = input.staticScheme == SchemeSimple ? 2 * k - 1 : 2 * k;
        const SupportCombination s = SupportCombinationOf(input.supports[u], (*supports)[u],
                                                          results.Check[static_cast<std::size_t>(shownBy)], input.fyb);
        // This sum is judged against 1.25 rather than 1, so its mark carries the limit.
        printed[5] = JudgedRatio{s.sum, RatioMarkAgainst(s.sum, kSupportCombinationLimit)};
    }
    return printed;
}

std::string ResultsJson(const DesignInput& input, const SectionModel& model, const ComputeRecord& record,
                        const ComputeOutcome& outcome) {
    ResultsJsonInput in;
    in.input = &input;
    in.model = &model;
    in.results = &record.results;
    in.supports = &record.supports;
    in.sections = &record.sections;
    // The stop message is copied only when the run stopped; otherwise "stop" is written as null.
    if (outcome.run.stopped()) in.stop = outcome.run.stop().message;
    return ResultsJson(in);
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (byte < 0x20 || byte == 0x7f) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", byte);
                out += buffer;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(Real value) {
    // JSON has no literal for NaN or infinity, so such values are written as null.
    if (!std::isfinite(value)) return "null";
    char buffer[32];
    // std::to_chars without a precision writes the shortest text that reads back to the same
    // value.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ResultsJson(const ResultsJsonInput& in) {
    JsonWriter w;
    w.open('{');
    // The section part needs only the model; the run, checks and verdict need the results. Either
    // part may be missing while the other is written.
    if (in.model) {
        WriteSection(w, *in.model);
        WriteStiffeners(w, in.model->stiffeners);
    }
    if (in.results) {
        WriteRun(w, *in.results);
        WriteChecks(w, in);
        WriteVerdict(w, in);
    }
    w.key("stop");
    if (in.stop) {
        w.open('{');
        w.string("text", in.stop->text);
        w.string("caption", in.stop->caption);
        w.close('}');
    } else {
        w.raw("null");
    }
    w.close('}');
    return w.text;
}

#include "checks/ComputeCommand.h"

#include <cmath>
#include <cstdlib>

#include "checks/NotionalWidths.h"
#include "checks/Restraint.h"
#include "checks/Schemes.h"
#include "checks/Stability.h"
#include "input/DesignInput.h"
#include "input/ShapeTraits.h"
#include "platform/DesignConstants.h"
#include "section/SectionStep.h"

namespace {

void AppendTrace(ComputeFiles& files, const EffectiveSectionTrace& trace) {
    AppendTraceText(files.iteracje, trace.iteracje);
    AppendTraceText(files.analUszt, trace.analUszt);
    AppendTraceText(files.wspolusz, trace.wspolusz);
    AppendTraceText(files.grubosci, trace.grubosci);
}

void RecordRho(RhoTable& rho, int action, const SectionOutline& outline, const EffectiveSectionResult& r) {
    for (int k = 1; k <= outline.wallCount && k <= MaxRhoWalls; ++k)
        rho.at(action, k) = outline.walls[k].isArc() ? Real(1) : r.plates[k].width.rho;
}

// The stages' values into the check's record: the record keeps the names
// the report and the files print.
void TakeRestraint(DesignResults& results, CheckResult& c, const SheetingRestraint& r) {
    results.CDA = r.rotation.CDA;
    results.CDC = r.rotation.CDC;
    results.CD = r.rotation.CD;
    results.CDCFactor = r.rotation.CDCFactor;
    c.SpringK = r.springK;
    c.SpringR = r.springR;
}

void TakeFreeFlangeLength(CheckResult& c, const FreeFlangeLength& f) {
    c.Lfz = f.Lfz;
    c.KRSpan = f.KRSpan;
    c.KRSupport = f.KRSupport;
}

void TakeFreeFlangeMoments(CheckResult& c, const FreeFlangeMoments& m) {
    c.MfzTorsion = m.MfzTorsion;
    c.MfzTorsionOpposite = m.MfzTorsionOpposite;
    c.MzFlange1 = m.MzFlange1;
    c.MzFlange2 = m.MzFlange2;
    c.MfzLateral1 = m.MfzLateral1;
    c.MfzLateral2 = m.MfzLateral2;
    c.WeffTop = m.WeffTop;
    c.WeffBottom = m.WeffBottom;
}

void TakeReductionFactors(CheckResult& c, const ReductionFactors& f) {
    c.LambdaBarX = f.LambdaBarX;
    c.PhiX = f.PhiX;
    c.ChiX = f.ChiX;
    c.LambdaBarZ = f.LambdaBarZ;
    c.PhiZ = f.PhiZ;
    c.ChiZ = f.ChiZ;
    c.Ifz = f.Ifz;
    c.LambdaBarFz = f.LambdaBarFz;
    c.ChiFz = f.ChiFz;
    c.LambdaBarLT = f.LambdaBarLT;
    c.PhiLT = f.PhiLT;
    c.ChiLT = f.ChiLT;
    c.LfzAxial = f.LfzAxial;
    c.LambdaBarAxial = f.LambdaBarAxial;
    c.PhiAxial = f.PhiAxial;
    c.ChiAxial = f.ChiAxial;
}

void TakeInteractionFactors(CheckResult& c, const InteractionFactors& k) {
    c.Kyy = k.Kyy;
    c.KFlange = k.KFlange;
}

struct CheckContext {
    const DesignInput& input;
    const SectionModel& model;
    const EffectiveSectionInput& sectionInput;
    const StabilitySection& stability;
    ComputeRecord& record;
    bool traceTexts;
};

// One check u; a stop when the check ended the run.
Step RunCheck(const CheckContext& cx, int u) {
    ComputeRecord& rec = cx.record;
    ComputeFiles& files = rec.files;
    CheckResult& c = rec.results.Check[u];
    const SectionOutline& outline = cx.model.outline;
    const Real grossArea = cx.model.properties.area;

    const bool tracing = cx.traceTexts;
    files.wyniki.push_back(CheckHeadingLine(u));
    if (tracing) files.iteracje.push_back("Schemat nr " + FormatDot(Real(u), "###"));

    const SubstituteWalls walls = ComputeSubstituteWalls(outline);
    if (Step walked = WalkNotionalWidths(outline, walls, cx.input.thickness, tracing ? &files.iteracje : nullptr);
        !walked.ok())
        return walked;

    // Compression: the passes and their stop rule live with the effective section.
    EffectiveSectionTrace trace;
    EffectiveSectionTrace* const sink = tracing ? &trace : nullptr;
    if (tracing) {
        files.wspolusz.push_back("Od sily N:");
        files.grubosci.push_back("Od sily N:");
    }
    CheckSections& sections = rec.sections[u];
    sections.compression = CompressionIteration(cx.sectionInput, c.NEd, sink);
    if (tracing) AppendTrace(files, trace);
    if (sections.compression.stopped()) return Stop{sections.compression.stopMessage};
    const bool compressed = c.NEd < 0;
    const Real dx = compressed ? sections.compression.dx : Real(0);
    const Real dy = compressed ? sections.compression.dy : Real(0);
    c.AeffN = compressed ? sections.compression.area : grossArea;
    RecordRho(rec.rho, 1, outline, sections.compression);
    files.wyniki.push_back("Efektywne pole przekroju dla ściskania: " + FormatDot(c.AeffN, "#####0.0") + " mm2");
    files.wyniki.push_back("Przesunięcie środka ciężkości: delta x = " + FormatDot(dx, "##0.0") +
                           ",  delta y = " + FormatDot(dy, "##0.0") + " mm");
    const CorrectedMoments corrected = CorrectMoments(c.NEd, c.MxEd, c.MyEd, dx, dy);
    c.MxCorr = corrected.MxCorr;
    c.MyCorr = corrected.MyCorr;

    if (tracing) {
        trace = {};
        files.wspolusz.push_back("Od Mxskoryg:");
        files.grubosci.push_back("Od sily Mxskoryg:");
    }
    sections.bending = BendingIteration(cx.sectionInput, c.MxCorr, sink);
    if (tracing) AppendTrace(files, trace);
    if (sections.bending.stopped()) return Stop{sections.bending.stopMessage};
    c.AeffMx = sections.bending.area;
    c.IxEffMx = sections.bending.Ix;
    RecordRho(rec.rho, 2, outline, sections.bending);

    const Outcome<SheetingRestraint> restraint =
        ComputeSheetingRestraint(cx.input, cx.model.freeFlange.freeFlangeI, c.Bmod);
    if (!restraint.ok()) return restraint.passOn<Done>();
    TakeRestraint(rec.results, c, restraint.value());
    const Real qz = rec.normalLoad[u];
    TakeFreeFlangeLength(c, ComputeFreeFlangeLength(cx.input, qz, c.SpringR));

    c.Position = u % 2 == 1 ? "s" : (cx.input.staticScheme == SchemeSimple ? "0" : "e");
    // The support of a simple beam has no free-flange moments and no buckling.
    const bool hasStability = c.Position != "0";
    if (hasStability) {
        const Real coeff = c.Position == "e" ? rec.results.FlangeCoeff2 : rec.results.FlangeCoeff1;
        const FreeFlangeLoads loads{qz, cx.input.suctionLoad[u], coeff, c.MyCorr, c.IxEffMx, sections.bending.dy};
        TakeFreeFlangeMoments(c, ComputeFreeFlangeMoments(cx.input, cx.stability, loads));
    }

    const bool nearlyGross = std::fabs(grossArea - c.AeffN) < 0.005f * grossArea;
    const Real fyN = nearlyGross ? cx.model.properties.fya : cx.input.fyb;
    if (tracing) files.wytrzyma.push_back("fyN    " + FormatDot(fyN, "######.#"));

    if (!hasStability) return Done{};
    const ReductionFactors reduction =
        ComputeReductionFactors(cx.input, cx.stability, {c.AeffN, c.Lfz, c.SpringR, c.NEd, c.MxCorr});
    rec.results.Lambda1 = reduction.Lambda1;
    TakeReductionFactors(c, reduction);
    const SchemeActions& scheme = rec.results.Scheme[u];
    TakeInteractionFactors(c, ComputeInteractionFactors(cx.input, cx.stability, scheme.EquivalentMomentFactor,
                                                        scheme.SecondMomentFactor, c.NEd, c.AeffN, reduction));
    return Done{};
}

}  // namespace

CorrectedMoments CorrectMoments(Real axialForce, Real momentX, Real momentY, Real dx, Real dy) {
    const Real mx = momentX - axialForce * dy;
    const Real my = momentY + axialForce * dx;
    return {std::fabs(mx) < std::fabs(momentX) ? momentX : mx, std::fabs(my) < std::fabs(momentY) ? momentY : my};
}

Step RunChecks(const DesignInput& input, const SectionModel& model, ComputeRecord& record, bool traceTexts) {
    record.epsilon = Epsilon(input.fyb);
    const EffectiveSectionInput sectionInput = MakeEffectiveSectionInput(model, input);
    const StabilitySection stability = StabilitySectionOf(model);
    const CheckContext cx{input, model, sectionInput, stability, record, traceTexts};
    for (int u = 1; u <= record.results.CheckCount; ++u)
        if (Step check = RunCheck(cx, u); !check.ok()) return check;
    return Done{};
}

void TellComputeOutcome(UserInterface& ui, const ComputeOutcome& outcome) {
    TellStop(ui, outcome.run);
    if (outcome.run.cancelled())
        ui.showMessage({kComputeCancelledText, MessageIcon::Information, kComputeCancelledCaption});
    // The summary is the one file the user reads: say when it is missing.
    if (!outcome.summaryError.empty())
        ui.showMessage({outcome.summaryError, MessageIcon::Warning, kSummaryNotWrittenCaption});
}

namespace {

// Compute needs the section accepted for this input.
Step CheckSectionReady(const SectionModel& model, const DesignInput& input) {
    if (model.isComplete() && model.shapeCode == input.shapeCode) return Done{};
    return Stop{{kSectionNotReadyText, MessageIcon::Error, kSectionNotReadyCaption}};
}

// The preparation before the checks: the scheme moments, the moments dialog
// and what follows it. Clears every record of an earlier run first.
Step PrepareChecks(const DesignInput& input, const SectionModel& model, const NormalLoads& normalLoad,
                   const ComputeEnvironment& env, UserInterface& ui, ComputeRecord& record) {
    record.normalLoad = normalLoad;
    DesignResults& results = record.results;
    results.Check = {};
    ComputeSchemeMoments(input, record.normalLoad, results);
    if (env.saveSectionDrawing) env.saveSectionDrawing();
    BeginRun(results, input.loadCaseCount, model.properties.area, model.properties.Ix);
    record.sections = {};
    record.supports = {};
    Jedynkowanie_ro(record.rho, model.outline.wallCount);

    const ReportTextLookup reportText =
        env.reportText ? env.reportText : ReportTextLookup([](int) { return std::string(); });
    const SchemeSectionValues sectionValues = SchemeSectionValuesOf(model.outline, model.properties);
    return ConfirmMomentsAndFormActions(input, record.normalLoad, sectionValues, reportText, results, ui, env.locale);
}

}  // namespace

ComputeOutcome RunComputeCommand(DesignInput& input, const SectionModel& model, const ComputeRequestReader& readRequest,
                                 const ComputeEnvironment& env, UserInterface& ui, ComputeRecord& record) {
    record.files.clear();
    ComputeOutcome outcome;
    if (Step ready = CheckSectionReady(model, input); !ready.ok()) {
        outcome.run = ready;
        return outcome;
    }
    const Outcome<NormalLoads> loads = readRequest();
    if (!loads.ok()) {
        outcome.run = loads.passOn<Done>();
        return outcome;
    }
    if (Step prepared = PrepareChecks(input, model, loads.value(), env, ui, record); !prepared.ok()) {
        outcome.run = prepared;
        return outcome;
    }

    record.files.opened = true;
    outcome.run = RunChecks(input, model, record, env.traceTexts);
    if (outcome.run.ok()) outcome.run = RunSupportChecks(input, record.results, record.supports, ui, env.locale);
    if (!env.writeFiles) return outcome;
    outcome.summaryError = WriteSummaryFile(record.files, env.programFolder);
    if (!outcome.summaryError.empty()) outcome.fileErrors.push_back(outcome.summaryError);
    if (env.traceTexts)
        for (std::string& error : WriteTraceFiles(record.files, env.workingFolder))
            outcome.fileErrors.push_back(std::move(error));
    return outcome;
}

ComputeOutcome RunComputeCommand(DesignInput& input, const SectionModel& model, const NormalLoads& normalLoad,
                                 const ComputeEnvironment& env, UserInterface& ui, ComputeRecord& record) {
    return RunComputeCommand(
        input, model, [&normalLoad] { return Outcome<NormalLoads>(normalLoad); }, env, ui, record);
}

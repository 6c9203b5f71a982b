#include "checks/ComputeCommand.h"

#include <cmath>
#include <cstdlib>

#include "checks/NotionalWidths.h"
#include "checks/Restraint.h"
#include "checks/Schemes.h"
#include "checks/Stability.h"
#include "input/AcceptChecks.h"
#include "input/DesignInput.h"
#include "input/ForwardingUserInterface.h"
#include "input/LoadReading.h"
#include "input/ShapeTraits.h"
#include "platform/DesignConstants.h"
#include "section/SectionStep.h"

namespace {

// Passes everything on and remembers the last error the run showed, so that
// a stop decided inside another step can be reported with its message.
class MessageTap : public ForwardingUserInterface {
public:
    using ForwardingUserInterface::ForwardingUserInterface;

    int errorCount = 0;
    std::optional<Message> lastError;
    int messageCount = 0;
    std::optional<Message> lastMessage;

    void showMessage(const Message& message) override {
        ++messageCount;
        lastMessage = message;
        if (message.icon == MessageIcon::Error) {
            ++errorCount;
            lastError = message;
        }
        ForwardingUserInterface::showMessage(message);
    }
};

ComputeOutcome Completed() { return {ComputeStatus::Completed, std::nullopt, false, {}}; }
ComputeOutcome Cancelled() { return {ComputeStatus::Cancelled, std::nullopt, false, {}}; }
ComputeOutcome StoppedWith(const Message& m, bool disable = false) {
    return {ComputeStatus::Stopped, m, disable, {}};
}

// A step that returned false: stopped when it showed an error since
// `errorsBefore`, otherwise the user cancelled it.
ComputeOutcome EndOfStep(const MessageTap& tap, int errorsBefore) {
    if (tap.errorCount > errorsBefore && tap.lastError) return StoppedWith(*tap.lastError);
    return Cancelled();
}

// The effective section stopped the run (the stiffener analysis found no
// solution): always a stop, with the message that stage showed.
ComputeOutcome StageStop(const MessageTap& tap, int messagesBefore) {
    ComputeOutcome out{ComputeStatus::Stopped, std::nullopt, false, {}};
    if (tap.messageCount > messagesBefore) out.stopMessage = tap.lastMessage;
    return out;
}

void AppendTrace(ComputeFiles& files, const EffectiveSectionTrace& trace) {
    AppendTraceText(files.iteracje, trace.iteracje);
    AppendTraceText(files.analUszt, trace.analUszt);
    AppendTraceText(files.wspolusz, trace.wspolusz);
    AppendTraceText(files.grubosci, trace.grubosci);
}

void RecordRho(RhoTable& rho, int action, const SectionOutline& outline,
               const EffectiveSectionResult& r) {
    for (int k = 1; k <= outline.wallCount && k <= MaxRhoWalls; ++k)
        rho.at(action, k) = outline.walls[k].isArc() ? Real(1) : r.plates[k].width.rho;
}

struct CheckContext {
    const DesignInput& input;
    const SectionModel& model;
    const EffectiveSectionInput& sectionInput;
    const StabilitySection& stability;
    MessageTap& tap;
    ComputeRecord& record;
};

// One check u; returns the stop when the check ended the run.
std::optional<ComputeOutcome> RunCheck(const CheckContext& cx, int u) {
    ComputeRecord& rec = cx.record;
    ComputeFiles& files = rec.files;
    CheckResult& c = rec.results.Check[u];
    const SectionOutline& outline = cx.model.outline;
    const Real grossArea = cx.model.properties.area;

    files.wyniki.push_back(CheckHeadingLine(u));
    files.iteracje.push_back("Schemat nr " + FormatDot(Real(u), "###"));

    const SubstituteWalls walls = ComputeSubstituteWalls(outline);
    if (auto stop = WalkNotionalWidths(outline, walls, cx.input.thickness, &files.iteracje)) {
        cx.tap.showMessage(*stop);
        return StoppedWith(*stop, true);
    }

    // Compression: the passes and their stop rule live with the effective section.
    const int messagesBefore = cx.tap.messageCount;
    EffectiveSectionTrace trace;
    files.wspolusz.push_back("Od sily N:");
    files.grubosci.push_back("Od sily N:");
    CheckSections& sections = rec.sections[u];
    sections.compression = CompressionIteration(cx.sectionInput, c.NEd, cx.tap, &trace);
    AppendTrace(files, trace);
    if (sections.compression.stopped()) return StageStop(cx.tap, messagesBefore);
    const bool compressed = c.NEd < 0;
    const Real dx = compressed ? sections.compression.dx : Real(0);
    const Real dy = compressed ? sections.compression.dy : Real(0);
    c.AeffN = compressed ? sections.compression.area : grossArea;
    RecordRho(rec.rho, 1, outline, sections.compression);
    files.wyniki.push_back("Efektywne pole przekroju dla ściskania: " + FormatDot(c.AeffN, "#####0.0") +
                           " mm2");
    files.wyniki.push_back("Przesunięcie środka ciężkości: delta x = " + FormatDot(dx, "##0.0") +
                           ",  delta y = " + FormatDot(dy, "##0.0") + " mm");
    const CorrectedMoments corrected = CorrectMoments(c.NEd, c.MxEd, c.MyEd, dx, dy);
    c.MxCorr = corrected.MxCorr;
    c.MyCorr = corrected.MyCorr;

    trace = {};
    files.wspolusz.push_back("Od Mxskoryg:");
    files.grubosci.push_back("Od sily Mxskoryg:");
    sections.bending = BendingIteration(cx.sectionInput, c.MxCorr, cx.tap, &trace);
    AppendTrace(files, trace);
    if (sections.bending.stopped()) return StageStop(cx.tap, messagesBefore);
    c.AeffMx = sections.bending.area;
    c.IxEffMx = sections.bending.Ix;
    RecordRho(rec.rho, 2, outline, sections.bending);

    if (auto stop = ApplySheetingRestraint(cx.input, cx.model.freeFlange.freeFlangeI, u, rec.results)) {
        cx.tap.showMessage(*stop);
        return StoppedWith(*stop);
    }
    const Real qz = rec.normalLoad[u];
    ComputeFreeFlangeLength(cx.input, qz, u, rec.results);

    c.Position = u % 2 == 1 ? "s" : (cx.input.staticScheme == SchemeSimple ? "0" : "e");
    ComputeFreeFlangeMoments(cx.input, cx.stability, qz, sections.bending.dy, u, rec.results);

    const bool nearlyGross = std::fabs(grossArea - c.AeffN) < 0.005f * grossArea;
    const Real fyN = nearlyGross ? cx.model.properties.fya : cx.input.fyb;
    files.wytrzyma.push_back("fyN    " + FormatDot(fyN, "######.#"));

    ComputeReductionFactors(cx.input, cx.stability, u, rec.results);
    ComputeInteractionFactors(cx.input, cx.stability, u, rec.results);
    return std::nullopt;
}

}  // namespace

CorrectedMoments CorrectMoments(Real axialForce, Real momentX, Real momentY, Real dx, Real dy) {
    const Real mx = momentX - axialForce * dy;
    const Real my = momentY + axialForce * dx;
    return {std::fabs(mx) < std::fabs(momentX) ? momentX : mx,
            std::fabs(my) < std::fabs(momentY) ? momentY : my};
}

ComputeOutcome RunChecks(DesignInput& input, const SectionModel& model, UserInterface& ui,
                         ComputeRecord& record, const NumberLocale& locale) {
    MessageTap tap(ui);
    record.epsilon = Epsilon(input.fyb);
    const EffectiveSectionInput sectionInput = MakeEffectiveSectionInput(model, input);
    const StabilitySection stability = StabilitySectionOf(model);
    const CheckContext cx{input, model, sectionInput, stability, tap, record};
    for (int u = 1; u <= record.results.CheckCount; ++u)
        if (auto stop = RunCheck(cx, u)) return *stop;

    if (!RunSupportChecks(input, record.results, record.supports, tap, locale)) return Cancelled();
    return Completed();
}

ComputeOutcome RunComputeCommand(MainWindowTexts& texts, DesignInput& input,
                                 const SectionModel& model, const ComputeEnvironment& env,
                                 UserInterface& ui, ComputeRecord& record) {
    record.files.clear();
    MessageTap tap(ui);
    if (!model.isComplete() || model.shapeCode != input.shapeCode) {
        const Message m{kSectionNotReadyText, MessageIcon::Error, kSectionNotReadyCaption};
        tap.showMessage(m);
        return StoppedWith(m);
    }

    // Header, page number and the local-stability option.
    int errors = tap.errorCount;
    if (!TakeComputeFields(texts, input, env.locale, tap)) return EndOfStep(tap, errors);

    // A sigma section cannot bear on its flange; then the window's refresh.
    if (!MayBearOnFlange(input.shapeCode, true) && input.supportType == 0) input.supportType = 1;
    errors = tap.errorCount;
    if (!RefreshInput(texts, input, env.locale, tap)) return EndOfStep(tap, errors);

    errors = tap.errorCount;
    const LoadReading loads = ReadLoads(texts, input, env.locale, tap);
    if (!loads.ok) return EndOfStep(tap, errors);
    record.normalLoad = loads.normalLoad;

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
    errors = tap.errorCount;
    if (!ConfirmMomentsAndFormActions(input, record.normalLoad, sectionValues, reportText, results,
                                      tap, env.locale))
        return EndOfStep(tap, errors);

    record.files.opened = true;
    ComputeOutcome outcome = RunChecks(input, model, tap, record, env.locale);
    if (!env.writeFiles) return outcome;
    // The summary is the one file the user reads: say when it is missing.
    const std::string summaryError = WriteSummaryFile(record.files, env.programFolder);
    if (!summaryError.empty()) {
        outcome.fileErrors.push_back(summaryError);
        ui.showMessage({summaryError, MessageIcon::Warning, kSummaryNotWrittenCaption});
    }
    for (std::string& error : WriteTraceFiles(record.files, env.workingFolder))
        outcome.fileErrors.push_back(std::move(error));
    return outcome;
}

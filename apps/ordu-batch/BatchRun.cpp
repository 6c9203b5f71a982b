#include "BatchRun.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ComputeSummary.h"
#include "DesignSummary.h"
#include "ReportOutput.h"
#include "checks/ComputeCommand.h"
#include "checks/GoverningCheck.h"
#include "checks/ResultsJson.h"
#include "checks/ResultsSummary.h"
#include "input/AcceptChecks.h"
#include "input/ComputeRequest.h"
#include "input/DesignInput.h"
#include "input/LoadCases.h"
#include "input/LoadReading.h"
#include "input/MainWindowState.h"
#include "input/MainWindowTexts.h"
#include "input/ReportTexts.h"
#include "input/SettingsFiles.h"
#include "input/Steel.h"
#include "input/UserInterface.h"
#include "platform/AtomicFile.h"
#include "platform/FolderLock.h"
#include "platform/ProgramFolder.h"
#include "platform/SystemErrorText.h"
#include "report/ReportSummary.h"
#include "report/window/ReportPictures.h"
#include "section/SectionStep.h"
#include "section/window/SectionDrawing.h"

namespace fs = std::filesystem;

namespace {

bool ReportAsked(const BatchOptions& options) { return options.pdfFile.has_value() || options.emf; }

constexpr const char* kSetupCaption = "Ordu: Uwaga!";

// What one run holds, like the main window for its whole life.
struct BatchSession {
    const BatchOptions& options;
    UserInterface& ui;
    std::FILE* out;
    ProgramFolders folders;
    DesignInput design;
    ReportTextTables reportTexts;
    MainWindowTexts texts;
    InputEnvironment env;
    NormalLoads loads;
    SectionModel section;
    std::unique_ptr<ComputeRecord> compute = std::make_unique<ComputeRecord>();
    bool computeRan = false;
    std::optional<Message> computeStop;
    // A picture for the report could not be written (the user was told); the
    // run goes on, as the window's does, but does not end as done.
    bool pictureMissing = false;
    FolderLock lock;
};

void PrintLines(std::FILE* out, const std::vector<std::string>& lines) {
    for (const auto& line : lines) std::fprintf(out, "%s\n", line.c_str());
    std::fflush(out);
}

void Warn(const std::string& text) {
    std::fprintf(stderr, "ordu-batch: warning: %s\n", text.c_str());
    std::fflush(stderr);
}

// The program folder's fixed file names are shared with any other run on it:
// the whole run holds the folder, and a second one waits a little, then
// stops. The lock comes before anything is copied into the folder or cleared
// from it (the temporary files a killed run left behind).
int StartFolders(BatchSession& s) {
    constexpr std::chrono::seconds kPatience{10};
    s.folders = ResolveProgramFoldersForThisProcess(s.options.folder, /*seed=*/false);
    if (s.folders.ok) {
        s.lock = FolderLock::Acquire(s.folders.programFolder, kPatience);
        if (!s.lock.held()) s.folders = {false, s.lock.error(), {}, {}, {}};
    }
    if (s.folders.ok) {
        RemoveStaleTemporaries(s.folders.programFolder);
        if (s.folders.workingFolder != s.folders.programFolder) RemoveStaleTemporaries(s.folders.workingFolder);
        SeedFromThisProgram(s.folders);
    }
    if (!s.folders.ok) {
        s.ui.showMessage({s.folders.error, MessageIcon::Error, kSetupCaption});
        return kExitSetupError;
    }
    std::fprintf(s.out, "Folder programu: %s\n", s.folders.programFolder.string().c_str());
    if (!s.folders.seededFiles.empty()) {
        std::string names;
        for (const auto& name : s.folders.seededFiles) names += (names.empty() ? "" : ", ") + name;
        std::fprintf(s.out, "Skopiowano brakujące pliki z danych programu: %s\n", names.c_str());
    }
    s.env.locale = NumberLocale{'.'};
    s.env.userSteelFile = s.folders.programFolder / kUserSteelFileName;
    return kExitDone;
}

// Km.cfg keeps the loads of all three cases but not how many are used; loads
// of a case this run leaves out are named, so none is dropped unseen.
void WarnOfUncheckedLoads(const DesignInput& design) {
    for (int k = design.loadCaseCount + 1; k <= 3; ++k) {
        const int j = 2 * k - 1;
        if (design.axialForce[j] != 0 || design.gravityLoad[j] != 0 || design.suctionLoad[j] != 0)
            Warn("Km.cfg holds loads of load case " + std::to_string(k) + ", which this run does not check (--cases " +
                 std::to_string(k) + " checks it)");
    }
}

// Km.cfg and T2.cfg; a damaged file stops the run and stays as it is.
int ReadSettings(BatchSession& s) {
    const SettingsResult km = ReadKmCfg(s.folders.workingFolder / kKmCfgName, s.design, s.ui, s.env.locale);
    if (!km.ok) {
        s.ui.showMessage(km.message);
        return kExitSetupError;
    }
    const SettingsResult t2 = ReadT2Cfg(s.folders.programFolder / kT2CfgName, s.design);
    if (!t2.ok) {
        s.ui.showMessage(t2.message);
        return kExitSetupError;
    }
    if (s.options.reportLanguage) s.design.reportLanguage = static_cast<std::int16_t>(*s.options.reportLanguage);
    if (s.options.loadCases) {
        s.design.loadCaseCount = static_cast<std::int16_t>(*s.options.loadCases);
    } else {
        // As the main window starts: up to the last case that holds a load.
        // Said when it is more than the first case alone.
        s.design.loadCaseCount = static_cast<std::int16_t>(LoadCaseCountOfLoads(s.design));
        if (s.design.loadCaseCount > 1)
            Warn("checking load cases 1.." + std::to_string(s.design.loadCaseCount) + ": case " +
                 std::to_string(s.design.loadCaseCount) +
                 " is the last one in Km.cfg that holds a load (--cases N chooses)");
    }
    WarnOfUncheckedLoads(s.design);
    if (!LoadReportTexts(s.reportTexts, s.design.reportLanguage, s.folders.workingFolder, s.ui) &&
        s.reportTexts.loadedLanguage == ReportTextTables::kNoLanguage)
        Warn("no report texts could be loaded; the report cannot be composed");
    return kExitDone;
}

// Refresh, Accept and the load reading, as the window reads its boxes. The
// loads are read here already so that the summary shows them and a refused
// load stops before the section step; Compute reads them again, as the
// window's Compute command does.
int ReadAndCheckInput(BatchSession& s) {
    ChangeShape(s.design, SelectorFromShapeCode(s.design.shapeCode));
    s.texts = ShowDesignInput(s.design, s.env.locale);
    if (const Step refreshed = RefreshInput(s.texts, s.design, s.env.locale, s.ui); !refreshed.ok()) {
        TellStop(s.ui, refreshed);
        return kExitStopped;
    }
    if (const Step accepted = AcceptInput(s.texts, s.design, s.env, s.ui); !accepted.ok()) {
        TellStop(s.ui, accepted);
        return kExitStopped;
    }
    const Outcome<NormalLoads> loads = ReadLoads(s.texts, s.design, s.env.locale, s.ui);
    if (!loads.ok()) {
        TellStop(s.ui, loads);
        return kExitStopped;
    }
    s.loads = loads.value();
    if (const Step fields = TakeComputeFields(s.texts, s.design, s.env.locale); !fields.ok()) {
        TellStop(s.ui, fields);
        return kExitStopped;
    }
    std::fprintf(s.out, "\n");
    PrintLines(s.out, DesignInputSummary(s.design, s.loads));
    return kExitDone;
}

// A run that writes no trace file and no picture (many designs, no report):
// the confirmation's rule alone.
int ConfirmWithoutFiles(BatchSession& s) {
    if (const Step confirmed = CheckSheetingStiffness(s.section); !confirmed.ok()) {
        TellStop(s.ui, confirmed);
        return kExitStopped;
    }
    return kExitDone;
}

// The section step, the values of the section window and its confirmation.
int RunSection(BatchSession& s) {
    SectionTrace trace;
    const bool lean = !s.options.traceFiles;
    const Step step = RunSectionStep(s.design, s.ui, s.section, lean ? nullptr : &trace);
    TellStop(s.ui, step);
    if (!lean)
        for (const auto& error : WriteSectionTraceFiles(trace, s.folders.workingFolder, s.folders.programFolder))
            Warn(error);
    if (!step.ok()) return kExitStopped;
    if (lean && !ReportAsked(s.options)) return ConfirmWithoutFiles(s);

    std::vector<std::string> lines{"", "Właściwości przekroju"};
    for (const auto& row : SectionWindowRows(s.section, '.')) lines.push_back("  " + row.text());
    const Real S = s.section.sheetShearStiffness;
    const Real Sreq = s.section.requiredShearStiffness;
    lines.push_back("  S = " + SummaryNumber(S, "## ### ##0") + " kN " + (S > Sreq ? ">" : "<=") +
                    " S_req = " + SummaryNumber(Sreq, "## ### ##0") +
                    " kN: " + (S > Sreq ? "poszycie stęża płatew" : "za mała sztywność tarczy"));
    PrintLines(s.out, lines);

    // The picture of an earlier section must not pass for this one: it goes
    // first, so the file exists afterwards only when this drawing was saved.
    const fs::path bitmap = s.folders.workingFolder / kSectionBitmapName;
    std::error_code ec;
    fs::remove(bitmap, ec);
    if (const Step confirmed = ConfirmAndSaveSection(s.section, s.ui, s.folders.workingFolder); !confirmed.ok()) {
        TellStop(s.ui, confirmed);
        return kExitStopped;
    }
    if (!fs::is_regular_file(bitmap, ec)) s.pictureMissing = true;
    std::fprintf(s.out, "\nRysunek przekroju: %s\n", bitmap.string().c_str());
    std::fflush(s.out);
    return kExitDone;
}

// The JSON document of the run (--json), written whole or not at all. A
// run stopped before Compute writes none, so RemoveStaleJson keeps an old
// document from passing for the results of this run.
bool WriteJson(BatchSession& s) {
    if (!s.options.jsonFile || !s.computeRan) return true;
    ResultsJsonInput in;
    in.input = s.computeStop ? nullptr : &s.design;  // no ratios from a run that did not finish
    in.model = &s.section;
    in.results = &s.compute->results;
    in.supports = &s.compute->supports;
    in.sections = &s.compute->sections;
    in.stop = s.computeStop;
    const fs::path file = *s.options.jsonFile;
    const AtomicWriteResult written = WriteFileAtomic(file, ResultsJson(in) + "\n");
    if (!written.ok) {
        s.ui.showMessage({written.error, MessageIcon::Error, kSetupCaption});
        return false;
    }
    std::fprintf(s.out, "Wyniki JSON: %s\n", file.string().c_str());
    std::fflush(s.out);
    return true;
}

int RemoveStaleJson(BatchSession& s) {
    std::error_code ec;
    if (s.options.jsonFile && fs::is_regular_file(*s.options.jsonFile, ec)) fs::remove(*s.options.jsonFile, ec);
    return kExitDone;
}

// The Compute command with every dialog confirmed unchanged, on the window's
// texts read again as the window's Compute reads them.
int RunCompute(BatchSession& s) {
    ComputeEnvironment env;
    env.programFolder = s.folders.programFolder;
    env.workingFolder = s.folders.workingFolder;
    env.locale = s.env.locale;
    env.reportText = [&texts = s.reportTexts](int line) { return texts.reportLine(line); };
    env.traceTexts = s.options.traceFiles;
    const ComputeOutcome outcome = RunComputeCommand(
        s.design, s.section, [&s] { return ReadComputeRequest(s.texts, s.design, s.env.locale, s.ui); }, env, s.ui,
        *s.compute);
    TellComputeOutcome(s.ui, outcome);
    s.computeRan = true;
    for (const auto& error : outcome.fileErrors) Warn(error);
    if (!outcome.run.ok()) {
        s.computeStop = outcome.run.stopped() ? outcome.run.stop().message
                                              : Message{"Obliczenia przerwane", MessageIcon::Error, kSetupCaption};
        WriteJson(s);
        return kExitStopped;
    }
    if ((s.options.traceFiles || ReportAsked(s.options)) &&
        !SaveReportPictures(s.design, s.folders.programFolder, s.folders.workingFolder, s.ui,
                            s.reportTexts.reportLine(ReportText::GravitySubscript)))
        s.pictureMissing = true;
    PrintLines(s.out, ComputeSummary(s.design, s.section, *s.compute));
    std::fprintf(s.out, "\nPodsumowanie obliczeń: %s\n", (s.folders.programFolder / kSummaryFileName).string().c_str());
    std::fflush(s.out);
    return kExitDone;
}

int WriteOutputs(BatchSession& s) {
    if (s.options.jsonFile && !WriteJson(s)) return kExitSetupError;
    const BatchReportSources sources{
        s.design, s.section, *s.compute, s.reportTexts, s.folders.programFolder, s.folders.workingFolder, s.ui};
    const Step report = WriteReportOutputs({s.options.pdfFile, s.options.emf}, sources);
    if (report.ok()) {
        std::error_code ec;
        if (s.options.pdfFile)
            std::fprintf(s.out, "Raport PDF: %s\n", fs::absolute(*s.options.pdfFile, ec).string().c_str());
        if (s.options.emf)
            std::fprintf(s.out, "Raport EMF (strona po stronie): %s\n",
                         (s.folders.programFolder / "$a1.emf").string().c_str());
        std::fflush(s.out);
        return kExitDone;
    }
    Tell(s.ui, report.stop());
    std::fprintf(stderr, "ordu-batch: the report was not written: %s\n", report.stop().message.text.c_str());
    return kExitSetupError;
}

// The verdict of the results summary, in the report's language, as the
// run's last line.
int PrintVerdict(BatchSession& s) {
    const ResultsSummary summary = SummarizeResults(s.design, s.section, s.compute->results, &s.compute->supports);
    const std::string verdict = report::VerdictLine(summary, s.reportTexts);
    if (!verdict.empty()) std::fprintf(s.out, "\n%s\n", verdict.c_str());
    std::fflush(s.out);
    return kExitDone;
}

}  // namespace

int RunBatch(const BatchOptions& options, UserInterface& ui, std::FILE* out, BatchDesignOutcome* outcome) {
    BatchSession s{options, ui, out,   {}, {}, {}, {}, {}, {}, {}, std::make_unique<ComputeRecord>(),
                   false,   {}, false, {}};
    int code = kExitDone;
    for (int (*step)(BatchSession&) : {RemoveStaleJson, StartFolders, ReadSettings, ReadAndCheckInput, RunSection,
                                       RunCompute, WriteOutputs, PrintVerdict}) {
        code = step(s);
        if (code != kExitDone) break;
    }
    if (code == kExitDone && s.pictureMissing) code = kExitSetupError;
    if (outcome && s.computeRan && !s.computeStop)
        outcome->governing = GoverningCheckOf(s.design, s.section, *s.compute);
    return code;
}

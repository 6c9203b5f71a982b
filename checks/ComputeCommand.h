#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checks/DesignResults.h"
#include "checks/EffectiveSection.h"
#include "checks/EffectiveWidth.h"
#include "checks/ResultsFiles.h"
#include "checks/SchemesDialog.h"
#include "checks/WebCrippling.h"
#include "input/LoadReading.h"
#include "input/NumberText.h"
#include "input/Outcome.h"
#include "input/UserInterface.h"
#include "platform/OneBased.h"
#include "platform/Real.h"

struct DesignInput;
struct SectionModel;

// The Compute command as a thin sequence over values: the preparation
// (scheme moments, moments dialog, diagram checks, design actions, support
// defaults), the checks (for every check the notional widths with the element
// slenderness stops, the compression iteration (at most 11 passes, 1 %), the
// corrected moments, the bending iteration (at most 7 passes, 0.5 %), the
// sheeting restraint, the free flange and the stability values), and at the
// end the support windows. Reading the main window into the design and the
// loads is the caller's step before it (ReadComputeRequest); opening the
// results window is the shell's business after it.

// Where the run writes its files and how the dialogs show numbers.
struct ComputeEnvironment {
    std::filesystem::path programFolder;  // "Wyniki.txt"
    std::filesystem::path workingFolder;  // the six trace files
    NumberLocale locale;                  // decimal separator of the window and its dialogs
    ReportTextLookup reportText;          // language lines for the moments dialog (may be empty)
    bool writeFiles = true;               // false: collect the texts, write nothing
    // false: the six trace texts are neither built nor written (they are most
    // of a run's time); the summary "Wyniki.txt" is kept either way.
    bool traceTexts = true;
    // Saves the section drawing for the report ("Kmrob2.bmp"); called once the
    // scheme moments are known, before the moments dialog. May be empty.
    std::function<void()> saveSectionDrawing;
};

// Effective sections of one check, kept for the report's drawings and tables.
struct CheckSections {
    EffectiveSectionResult compression;  // action 1; status NotNeeded when N >= 0
    EffectiveSectionResult bending;      // action 2
};

// Everything one run leaves behind. One record lives as long as the program;
// every run overwrites it.
struct ComputeRecord {
    DesignResults results;
    SupportCheckResults supports;  // support windows, checks 1..6
    PerCheck<CheckSections> sections;
    RhoTable rho;                  // rho per action and wall of the last check
    OneBased<Real, 6> normalLoad;  // q_z per check [kN/m]
    Real epsilon = 1;              // sqrt(235 / fyb)
    ComputeFiles files;            // the texts of the seven files
};

// How a run ended: done (every check ran; the shell opens the results
// window), a stop (the results stay partly filled; a slenderness stop keeps
// Compute off until the next Accept) or a cancellation (the user left the
// moments dialog or a support window); and the files it could not write.
struct ComputeOutcome {
    Step run = Cancellation{};
    std::string summaryError;             // "Wyniki.txt" could not be written (empty: written, or no files)
    std::vector<std::string> fileErrors;  // every file that could not be written, the summary first
};

// Caption of the warning shown when "Wyniki.txt" cannot be written; its text
// is the file error. The trace files are diagnostic: their errors are only
// returned in fileErrors.
inline constexpr const char* kSummaryNotWrittenCaption = "UWAGA";

// What the user is told at the end of a run, in this order: its stop (once)
// or, when the user left a window of the run (the moments dialog, a support
// window's Exit), kComputeCancelledText, so that no run ends unannounced;
// then the warning that the summary file is missing. The shells add the file
// errors in their own way.
void TellComputeOutcome(UserInterface& ui, const ComputeOutcome& outcome);
inline constexpr const char* kComputeCancelledText = "Obliczenia przerwane.";
inline constexpr const char* kComputeCancelledCaption = "Ordu: Uwaga!";

// Texts of the run's own stops besides the slenderness messages.
inline constexpr const char* kSectionNotReadyText = "Brak obliczonego przekroju - zatwierdź dane przyciskiem Akceptuj";
inline constexpr const char* kSectionNotReadyCaption = "UWAGA";

// The moments corrected for the shift (dx, dy) [mm] of the effective
// centroid under the axial force N [N]: M_x - N·dy and M_y + N·dx [Nmm]; a
// corrected moment smaller in magnitude than the design moment is replaced by
// the design moment, so a shift never lowers a moment.
struct CorrectedMoments {
    Real MxCorr = 0;
    Real MyCorr = 0;
};
CorrectedMoments CorrectMoments(Real axialForce, Real momentX, Real momentY, Real dx, Real dy);

// What gives the command the loads q_z of a run: the shells read the main
// window's texts into the design (ReadComputeRequest); a stop ends the run.
using ComputeRequestReader = std::function<Outcome<NormalLoads>()>;

// Runs the command on the design, the accepted section model and the loads
// the reader gives. The section must be accepted for this input (complete
// and of the input's shape): else the run stops with kSectionNotReadyText
// before the request is read. The moments dialog and the
// support windows go through ui; nothing else is told (the outcome carries
// the stop: TellComputeOutcome). Every check record is cleared once the run
// starts, so a stopped run leaves no value of an earlier run in a check it
// did not reach. The files are written at the end of every run that got
// past the moments dialog, also after a stop, holding what the run had
// written up to it. The support windows may change the design's support
// data.
ComputeOutcome RunComputeCommand(DesignInput& input, const SectionModel& model, const ComputeRequestReader& readRequest,
                                 const ComputeEnvironment& env, UserInterface& ui, ComputeRecord& record);

// The same with the loads at hand (tests, benchmarks, a runner of many
// designs).
ComputeOutcome RunComputeCommand(DesignInput& input, const SectionModel& model, const NormalLoads& normalLoad,
                                 const ComputeEnvironment& env, UserInterface& ui, ComputeRecord& record);

// The checks alone, after a completed preparation (the design actions are in
// record.results, q_z in record.normalLoad): every check u of the run from
// the design, the section and those values, into record (results, sections,
// rho, epsilon, file texts; the trace texts only when traceTexts). Asks
// nothing and tells nothing: a stop ends the loop at the check that stopped.
Step RunChecks(const DesignInput& input, const SectionModel& model, ComputeRecord& record, bool traceTexts = true);

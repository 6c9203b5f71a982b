#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "checks/DesignResults.h"
#include "checks/WebCrippling.h"
#include "input/ReportTexts.h"
#include "input/SettingsFiles.h"
#include "report/ComposeReport.h"

class ClipboardStore;
class QWidget;
class UserInterface;
struct DesignInput;
struct SectionModel;

// How the results window was left: "Powrot" returns to the main window,
// "Exit" ends the program (the caller quits after the window has closed).
enum class ResultsWindowOutcome { BackToMainWindow, ExitProgram };

// Everything the results window reads and writes. The design is changed by
// the header dialog (headers, first page number) and by "Exit" (first page
// number + 1, kept in Km.cfg); the rest is read only.
struct ResultsContext {
    DesignInput& input;
    const SectionModel& section;
    const DesignResults& results;
    const SupportCheckResults& supports;  // web crippling of the supports, checks 1..6
    const ReportTextTables& texts;
    UserInterface& ui;  // every message of the window and of the hand-off

    // Report files, job file, result file and T2.cfg live here.
    std::filesystem::path programFolder;
    // Km.cfg lives here.
    std::filesystem::path workingFolder;
    // The print engine's executable; empty: report::PrintEnginePath of this
    // process's executable.
    std::filesystem::path engineProgram;

    // The header dialog "Ordu: Nagłówki" (the main window's side hands it
    // in, e.g. a lambda around RunHeadersDialog). Without it the window uses
    // a plain built-in stand-in with the same three fields.
    std::function<void(QWidget* parent, DesignInput& input)> editHeaders;

    // The eccentricities the computation found, for line 28 of Km.cfg;
    // nullptr: those of `results`.
    const LoadEccentricities* eccentricities = nullptr;

    // The picture store the engine writes the preview into; nullptr: the
    // store of the current user.
    const ClipboardStore* store = nullptr;

    // The moment printed in the report header; empty: the local time now.
    std::optional<report::ReportClock> clock;

    // A saved PDF opens in the program's own viewer, not the desktop's.
    bool preferOwnViewer = false;
};

// Opens the results window "KmE_Wyniki" modally: composes the report, has the
// print engine render the preview and shows it; the toolbar prints, saves
// metafiles or a PDF, edits the headers, and leaves. Both ways out write the
// settings files first (a write failure is told through ctx.ui). Closing the
// window by other means behaves as "Powrot", so nothing typed is lost.
ResultsWindowOutcome ShowResultsWindow(QWidget* parent, ResultsContext& ctx);

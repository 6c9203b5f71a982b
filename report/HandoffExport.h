#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "input/Outcome.h"
#include "report/ComposeReport.h"

// The whole report chain without a window, for the batch runner: compose the
// report into the program folder, then for each output asked for write the
// job file and run the print engine, waiting for it:
//   - metafiles: mode -2, one metafile per page, "$a1.emf" and the pages
//     named after it in the program folder;
//   - PDF: the print (mode -1, both page descriptions, the printer margins)
//     rendered by the engine into the given file ("Folior JOB --pdf FILE").
namespace report {

struct ReportExportRequest {
    std::filesystem::path engine;                  // the engine's executable, e.g. PrintEnginePath(CurrentExecutable())
    std::optional<std::filesystem::path> pdfFile;  // relative: to this process's current folder
    bool metafiles = false;
    // Nobody watches a windowless run: an engine that has not ended by then
    // is stopped and the output counts as failed.
    std::chrono::milliseconds engineTimeLimit = std::chrono::seconds(120);
};

// Done when every output asked for was written (nothing asked for: done
// without composing); else the stop of the first failure (Polish, with the
// engine's result code when it has one). Only the composition's notices go
// to `ui`.
Step ExportReport(const ReportSources& sources, const ReportExportRequest& request, UserInterface& ui);

}  // namespace report

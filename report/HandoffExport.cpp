/*
 * Exports the report without the window: it composes and saves the report files, then runs the
 * engine once for the metafiles and once for the PDF as asked. Each run is a complete job through
 * RunPrintJob, and the first failure or cancel ends the export with a stop.
 */
#include "report/HandoffExport.h"

#include <system_error>

#include "input/DesignInput.h"
#include "input/UserInterface.h"
#include "report/Handoff.h"

namespace report {

namespace fs = std::filesystem;

namespace {

// The engine's cancel is no success either: the output was not written.
Step Failure(const HandoffOutcome& run, PrintMode mode, bool pdf) {
    // A cancel in the engine's dialog is turned into a stop here, since nothing was written.
    if (run.stopped()) return run.stop();
    return Stop{{FailedActionText(mode, pdf) + ".", MessageIcon::Error, kHandoffCaption}};
}

}  // namespace

Step ExportReport(const ReportSources& sources, const ReportExportRequest& request, UserInterface& ui) {
    // Without a PDF file or metafiles requested nothing is composed and the report files stay as
    // they are.
    if (!request.pdfFile && !request.metafiles) return Done{};
    const auto composed = ComposeReport(sources, ui);
    if (!composed.ok()) return composed.passOn<Done>();

    const PrintEngine engine{request.engine, sources.programFolder, request.engineTimeLimit};
    const int firstPage = sources.input.firstPageNumber;
    if (request.metafiles) {
        const auto run = RunPrintJob(engine, PrintMode::ExportMetafiles, firstPage, true);
        if (!run.ok()) return Failure(run, PrintMode::ExportMetafiles, false);
    }
    if (request.pdfFile) {
        std::error_code ec;
        // The path is made absolute here because the engine runs with the program folder as its
        // working folder, where a relative path would point elsewhere.
        const fs::path pdf = fs::absolute(*request.pdfFile, ec);
        if (ec)
            return Stop{{FailedActionText(PrintMode::PrintDefault, true) + ": " + ec.message(), MessageIcon::Error,
                         kHandoffCaption}};
        const auto run =
            RunPrintJob(engine, PrintMode::PrintDefault, firstPage, true, pdf, ReportDocumentInfo(sources.input));
        if (!run.ok()) return Failure(run, PrintMode::PrintDefault, true);
        // The engine's success code alone is not taken as proof; the PDF file must exist, and an
        // error in the check also ends in the stop.
        if (!fs::is_regular_file(pdf, ec))
            return Stop{{FailedActionText(PrintMode::PrintDefault, true) + ": program Folior nie utworzył pliku " +
                             pdf.string() + ".",
                         MessageIcon::Error, kHandoffCaption}};
    }
    return Done{};
}

}  // namespace report

/*
 * Writes the report files a completed Compute run asks for. When nothing is asked for it returns
 * done at once. Otherwise it bundles the run's sources with the local time and passes them to
 * report::ExportReport, together with the print engine's path and the PDF or metafile choice.
 */
#include "ReportOutput.h"

#include <ctime>

#include "checks/ComputeCommand.h"
#include "platform/ProgramFolder.h"
#include "report/ComposeReport.h"
#include "report/Handoff.h"
#include "report/HandoffExport.h"

namespace {

// The moment of composition, local time, as the report header prints it.
report::ReportClock Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to the calendar numbers the
    // header prints.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

}  // namespace

// The returned step is the one from report::ExportReport, so any stop it reports reaches the
// caller unchanged.
Step WriteReportOutputs(const ReportRequest& request, const BatchReportSources& sources) {
    if (!request.any()) return Done{};
    const report::ReportSources report{sources.input,
                                       sources.section,
                                       sources.compute.results,
                                       sources.compute.supports,
                                       sources.texts,
                                       sources.programFolder,
                                       Now()};
    const report::ReportExportRequest export_{report::PrintEnginePath(CurrentExecutable()), request.pdfFile,
                                              request.emf};
    return report::ExportReport(report, export_, sources.ui);
}

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "input/Outcome.h"

struct ComputeRecord;
struct DesignInput;
struct ReportTextTables;
struct SectionModel;

// The report files a batch run may write after a completed Compute: the
// report is composed into the program folder ("KmE.wyd", "KmE1.wyd") and the
// print engine Folior, found beside this program, renders it: --pdf FILE the
// printed report as PDF, --emf one metafile per page ("$a1.emf" and the
// pages named after it) in the program folder.
struct ReportRequest {
    std::optional<std::filesystem::path> pdfFile;
    bool emf = false;

    bool any() const { return pdfFile.has_value() || emf; }
};

// Everything a completed run holds for the report.
struct BatchReportSources {
    const DesignInput& input;
    const SectionModel& section;
    const ComputeRecord& compute;
    const ReportTextTables& texts;
    std::filesystem::path programFolder;
    std::filesystem::path workingFolder;
    UserInterface& ui;
};

// Writes what `request` asks for after a completed Compute run: done when
// every file asked for was written, else the stop that says why (not yet
// shown).
Step WriteReportOutputs(const ReportRequest& request, const BatchReportSources& sources);

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The command line of ordu-batch:
//   ordu-batch [--folder DIR] [--json FILE] [--pdf FILE] [--emf] [--lang pl|en]
//              [--cases N]
// Every option may also be written --option=VALUE.
struct BatchOptions {
    std::optional<std::filesystem::path> folder;    // the program folder; else ORDU_HOME or the per-user folder
    std::optional<std::filesystem::path> jsonFile;  // the results as a JSON document
    std::optional<std::filesystem::path> pdfFile;   // the report as PDF
    bool emf = false;                               // the report as one metafile per page
    std::optional<int> reportLanguage;              // --lang: 0 Polish, 2 English
    // --cases: load cases to check, 1..3. The settings files keep the loads
    // of all three cases but not their count; without the option the run,
    // like the main window on start, checks up to the last case that holds
    // a load.
    std::optional<int> loadCases;
    bool help = false;
    // Many designs and load tables (ManyDesigns.h, LoadTableRun.h).
    std::optional<std::filesystem::path> folderList;  // --folders: one program folder per line
    bool pdfInEachFolder = false;                     // --pdf without a file, with --folders: "report.pdf"
    std::optional<std::filesystem::path> loadTable;   // --load-table: the sections file
    std::optional<std::string> spans;                 // --spans FROM:TO:STEP [mm]
    std::optional<std::filesystem::path> outFile;     // --out: the load table as CSV
    // Not an option: false makes a run build and write no trace text and draw
    // no picture unless a report is asked for (the runner of many designs).
    bool traceFiles = true;
};

struct BatchOptionsParse {
    bool ok = false;
    std::string error;  // what is wrong with the command line; empty when ok
    BatchOptions options;
};

// Reads the arguments after the program name. An unknown option, a missing
// value, an empty value, an option given twice or a language other than pl
// and en, or a load case count other than 1, 2, 3 is refused with a one-line
// error.
BatchOptionsParse ParseBatchOptions(const std::vector<std::string>& arguments);

// The usage text printed for --help and after a refused command line.
std::string BatchUsage();

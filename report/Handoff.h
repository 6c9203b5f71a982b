#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "input/Outcome.h"
#include "pageformat/PrintResultFile.h"
#include "report/PrintJob.h"
#include "report/ReportDocumentInfo.h"

class ClipboardStore;

// The hand-off of the report to the print engine "Folior": the job file is
// written, the engine runs as a separate process (arguments as a vector, no
// shell) with the program folder as its working folder, the design program
// waits until it has ended (without limit, or the engine's time limit), and then reads the engine's
// result file "W_X.TXT". A run that did not produce what was asked for ends
// with a stop that gives the reason and the engine's result code, so that an
// empty preview or a print that did nothing never passes in silence.
namespace report {

inline constexpr const char* kPrintEngineName = "Folior";
inline constexpr const char* kHandoffCaption = "Ordu: Uwaga!";

// The engine beside the design program: the folder of `executable` joined
// with "Folior". In a build tree the programs live in sibling folders, so
// when that file is missing "../folior/Folior" is taken if it exists. The
// first path is returned when neither exists (its start then fails and is
// told).
std::filesystem::path PrintEnginePath(const std::filesystem::path& executable);

struct PrintEngine {
    std::filesystem::path program;        // the engine's executable
    std::filesystem::path programFolder;  // report files, job file, W_X.TXT; the engine's working folder
    // How long the run may take; nothing: without limit (the window's runs,
    // where the engine may wait on the user's print dialog).
    std::optional<std::chrono::milliseconds> timeLimit = std::nullopt;
};

enum class HandoffStatus {
    Done,       // the engine reported success
    Cancelled,  // the user cancelled the engine's print or save dialog
    Failed      // the run did not produce what was asked for
};

// A run of the engine: the result file W_X.TXT of a successful run, the
// user's cancel in the engine's dialog, or a stop saying what failed (error
// icon, kHandoffCaption).
using HandoffOutcome = Outcome<pageformat::PrintResult>;

// The reason a result code names (Polish, without the code itself).
std::string ResultCodeReason(int code);

// What did not happen when a run of `mode` failed ("Podgląd raportu nie
// powstał", ...); `pdf` for the PDF export, which runs as a print.
std::string FailedActionText(PrintMode mode, bool pdf = false);

// The message for a failed run: what did not happen, the reason and
// "(kod wyniku N)"; error icon, kHandoffCaption.
Message ResultCodeMessage(PrintMode mode, int code, bool pdf = false);

// Whether the engine's result code means success, cancel or failure for the
// mode: positive is success; 0 is the user's cancel in the dialog modes and a
// refusal of the printer otherwise; negative is a failure.
HandoffStatus StatusOfResultCode(PrintMode mode, int code);

// Runs the engine on the job file already written in the program folder
// (with `pdfFile` the engine renders the print into that PDF; in the mode
// SaveMetafiles it is the first page's metafile instead, and the engine asks
// for no name), waits
// for it and reads "W_X.TXT" (an old one is removed before the start). Any
// failure (engine missing or not startable, abnormal end, no result file, a
// failing result code) ends in a stop.
// `pdfInfo` goes with `pdfFile` into the PDF's document properties.
HandoffOutcome RunPrintEngine(const PrintEngine& engine, PrintMode mode,
                              const std::optional<std::filesystem::path>& pdfFile = std::nullopt,
                              const PdfDocumentInfo& pdfInfo = {});

// Writes the job file, then runs the engine as above. A job file that cannot
// be written is a stop and the engine is not started.
HandoffOutcome RunPrintJob(const PrintEngine& engine, PrintMode mode, int firstPage, bool withTemplate,
                           const std::optional<std::filesystem::path>& pdfFile = std::nullopt,
                           const PdfDocumentInfo& pdfInfo = {});

// The preview: job file (mode 3), the store cleared, the engine run, the
// metafile bytes read from the store. A stop when the engine failed or left
// no picture.
Outcome<std::vector<std::uint8_t>> RunPreview(const PrintEngine& engine, int firstPage, bool withTemplate,
                                              const ClipboardStore& store);

}  // namespace report

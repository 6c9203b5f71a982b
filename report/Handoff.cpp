/*
 * Hands the saved report to the external print engine and turns its outcome into success,
 * cancellation or a stop with a readable reason. PrintEnginePath finds the engine, RunPrintEngine
 * starts it on the job file already in the program folder and reads the result file, and
 * StatusOfResultCode with ResultCodeMessage interprets the engine's code. RunPrintJob writes the
 * job file first, and RunPreview also clears the preview store before the run and reads the
 * metafile from it afterwards. The runs share the job file, the result file and the store in the
 * program folder, so two runs must not overlap.
 */
#include "report/Handoff.h"

#include <system_error>

#include "platform/ClipboardStore.h"
#include "platform/Process.h"

namespace report {

namespace fs = std::filesystem;

namespace {

Message ErrorMessage(std::string text) { return Message{std::move(text), MessageIcon::Error, kHandoffCaption}; }

Stop Fail(Message message) { return Stop{std::move(message)}; }

// The error_code overload turns a missing or unreadable path into false instead of an exception.
bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

// For an executable "/x/bin/ordu" the engine is looked for as "/x/bin/" plus kPrintEngineName,
// then as "/x/folior/" plus kPrintEngineName.
fs::path PrintEnginePath(const fs::path& executable) {
    const fs::path folder = executable.parent_path();
    const fs::path beside = folder / kPrintEngineName;
    if (IsFile(beside)) return beside;
    const fs::path sibling = folder.parent_path() / "folior" / kPrintEngineName;
    if (IsFile(sibling)) return sibling;
    return beside;
}

// Only the listed codes have their own reason; any other code, including an unexpected positive
// one, gets the generic refusal of the output device.
std::string ResultCodeReason(int code) {
    switch (code) {
    case -11: return std::string("program Folior nie mógł otworzyć pliku zlecenia ") + kJobFileName;
    case -12: return std::string("program Folior nie mógł odczytać pliku zlecenia ") + kJobFileName;
    case -13: return std::string("program Folior nie mógł otworzyć pliku raportu ") + kPageDescriptionName;
    case -1: return std::string("plik raportu ") + kPageDescriptionName + " nie jest czytelnym plikiem tekstowym";
    case -2: return "nie udało się otworzyć okna drukowania ani utworzyć metapliku";
    case -6: return "nie można otworzyć domyślnej drukarki";
    case -14: return "element raportu nie mieści się na żadnej stronie";
    default: return "urządzenie wyjściowe nie przyjęło dokumentu";
    }
}

// The PDF flag wins over the mode because the PDF export runs as a print; the return after the
// switch covers a mode value outside the listed ones.
std::string FailedActionText(PrintMode mode, bool pdf) {
    if (pdf) return "Raport nie został zapisany jako PDF";
    switch (mode) {
    case PrintMode::Preview: return "Podgląd raportu nie powstał";
    case PrintMode::PrintDefault:
    case PrintMode::PrintDialog: return "Raport nie został wydrukowany";
    case PrintMode::SaveMetafiles:
    case PrintMode::ExportMetafiles: return "Raport nie został zapisany jako metapliki";
    }
    return "Raport nie powstał";
}

Message ResultCodeMessage(PrintMode mode, int code, bool pdf) {
    return ErrorMessage(FailedActionText(mode, pdf) + ": " + ResultCodeReason(code) + " (kod wyniku " +
                        std::to_string(code) + ").");
}

// Code 3 gives Done in every mode; code 0 gives Cancelled in PrintDialog and SaveMetafiles but
// Failed in Preview or ExportMetafiles, where no dialog could have been cancelled.
HandoffStatus StatusOfResultCode(PrintMode mode, int code) {
    if (code > 0) return HandoffStatus::Done;
    const bool dialogMode = mode == PrintMode::PrintDialog || mode == PrintMode::SaveMetafiles;
    if (code == 0 && dialogMode) return HandoffStatus::Cancelled;
    return HandoffStatus::Failed;
}

HandoffOutcome RunPrintEngine(const PrintEngine& engine, PrintMode mode, const std::optional<fs::path>& pdfFile,
                              const PdfDocumentInfo& pdfInfo) {
    const bool metafiles = mode == PrintMode::SaveMetafiles;
    // In SaveMetafiles the file is passed as the "--emf" target instead, so pdf stays false and
    // the messages do not speak of a PDF.
    const bool pdf = pdfFile.has_value() && !metafiles;
    const std::string failed = FailedActionText(mode, pdf) + ": ";
    // A result file left by an earlier run must not pass for this run's.
    const fs::path resultFile = engine.programFolder / kResultFileName;
    std::error_code ec;
    // Removing a file that does not exist is not an error, so ec is set only when an existing
    // result file cannot be deleted.
    fs::remove(resultFile, ec);
    if (ec) return Fail(ErrorMessage(failed + "nie można usunąć starego pliku " + resultFile.string() + "."));

    ProcessStart start;
    start.program = engine.program;
    // The job file path is the first argument; the options follow it as separate arguments.
    start.arguments = {(engine.programFolder / kJobFileName).string()};
    if (pdfFile && metafiles) start.arguments.insert(start.arguments.end(), {"--emf", pdfFile->string()});
    if (pdf) {
        start.arguments.insert(start.arguments.end(), {"--pdf", pdfFile->string()});
        // Each text is one argument of its own after its option: no shell
        // reads them, and a header that looks like an option stays a value.
        for (const auto& [option, value] :
             {std::pair{"--title", &pdfInfo.title}, std::pair{"--author", &pdfInfo.author},
              std::pair{"--subject", &pdfInfo.subject}})
            if (!value->empty()) start.arguments.insert(start.arguments.end(), {option, *value});
    }
    start.workingFolder = engine.programFolder;
    // The executable is checked just before the start so that a missing engine gets its own
    // message instead of a generic start failure.
    if (!IsFile(engine.program))
        return Fail(ErrorMessage(failed + "nie znaleziono programu drukującego " + engine.program.string() + "."));

    const ProcessEnd end = RunProgramAndWait(start, engine.timeLimit);
    // The time-out is checked before the other end states, because a stopped engine would
    // otherwise be reported as killed or failing.
    if (end.timedOut)
        return Fail(
            ErrorMessage(failed + "program Folior nie zakończył się w ciągu " +
                         std::to_string(std::chrono::duration_cast<std::chrono::seconds>(*engine.timeLimit).count()) +
                         " s i został zatrzymany."));
    if (!end.ok) return Fail(ErrorMessage(failed + end.error));
    if (!end.exitedNormally)
        return Fail(
            ErrorMessage(failed + "program Folior został przerwany (sygnał " + std::to_string(end.signal) + ")."));
    // A nonzero exit code is a failure even before the result file is read.
    if (end.exitCode != 0)
        return Fail(ErrorMessage(failed + "program Folior zakończył się błędem (kod wyjścia " +
                                 std::to_string(end.exitCode) + ")."));

    // The result file is the only source of the engine's result code; without it the run counts as
    // failed even after a clean exit.
    const auto result = pageformat::readPrintResultFile(resultFile);
    if (!result)
        return Fail(ErrorMessage(failed + "program Folior nie zapisał pliku wyniku " + resultFile.string() + "."));
    switch (StatusOfResultCode(mode, result->code)) {
    case HandoffStatus::Done: return *result;
    case HandoffStatus::Cancelled: return Cancellation{};
    case HandoffStatus::Failed: break;
    }
    // Only the Failed status reaches here, and its message carries the engine's code and the
    // mode's failed action.
    return Fail(ResultCodeMessage(mode, result->code, pdf));
}

HandoffOutcome RunPrintJob(const PrintEngine& engine, PrintMode mode, int firstPage, bool withTemplate,
                           const std::optional<fs::path>& pdfFile, const PdfDocumentInfo& pdfInfo) {
    const PrintJobWrite job = WritePrintJob(engine.programFolder, mode, firstPage, withTemplate);
    // The engine is never started on a job file that could not be written.
    if (!job.ok) return Fail(ErrorMessage(FailedActionText(mode, pdfFile.has_value()) + ": " + job.error));
    return RunPrintEngine(engine, mode, pdfFile, pdfInfo);
}

Outcome<std::vector<std::uint8_t>> RunPreview(const PrintEngine& engine, int firstPage, bool withTemplate,
                                              const ClipboardStore& store) {
    const PrintMode mode = PrintMode::Preview;
    const PrintJobWrite job = WritePrintJob(engine.programFolder, mode, firstPage, withTemplate);
    if (!job.ok) return Fail(ErrorMessage(FailedActionText(mode) + ": " + job.error));
    // A picture left from an earlier run must not pass for this run's.
    if (!store.clear())
        return Fail(ErrorMessage(FailedActionText(mode) + ": nie można opróżnić schowka podglądu " +
                                 store.filePath().string() + "."));
    const HandoffOutcome run = RunPrintEngine(engine, mode);
    // passOn keeps the stop or the cancellation of the run while changing the value type to the
    // picture bytes.
    if (!run.ok()) return run.passOn<std::vector<std::uint8_t>>();
    auto picture = store.readMetafile();
    // An empty metafile is treated like a missing one, because it would show an empty preview.
    if (!picture || picture->empty())
        return Fail(ErrorMessage(FailedActionText(mode) + ": program Folior nie przekazał obrazu podglądu."));
    return std::move(*picture);
}

}  // namespace report

/*
 * Runs one print job from start to end. It finds and reads the job file: the command-line argument
 * first, then the default name in the working folder in any letter case. It then loads the
 * optional continuation template and the first page description, turns the job's kod into an
 * output request and interpreter options, makes the device and calls the page interpreter once.
 * Every exit goes through the finish lambda, which stores the code and page counter, writes the
 * result file and traces both.
 */
#include "printengine/JobDriver.h"

#include <algorithm>
#include <cctype>

#include "pageformat/PageDescription.h"
#include "pageformat/PrintJobFile.h"
#include "pageformat/PrintResultFile.h"
#include "printengine/PageInterpreter.h"
#include "printengine/Trace.h"

namespace folior {

namespace {

constexpr int kFirstFileNotOpened = -13;
// The same code a print or save dialog that cannot be opened gives.
constexpr int kNoDialogPossible = -2;
const char* const kDefaultJobFile = "W_KK.TXT";
const char* const kResultFile = "W_X.TXT";
const char* const kDefaultMetafile = "$a1.emf";

// Relative paths from the job are taken against the working folder; absolute ones stand as given.
std::filesystem::path resolve(const std::filesystem::path& workingFolder, const std::string& utf8) {
    const std::filesystem::path p = std::filesystem::path(utf8);
    return p.is_absolute() ? p : workingFolder / p;
}

// The argument up to and including its last folder separator ("" when none).
std::string folderPart(const std::string& argument) {
    // Both separators count, so "dir\\job.txt" gives "dir\\".
    const auto slash = argument.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : argument.substr(0, slash + 1);
}

std::string fileNamePart(const std::string& path) {
    // The colon counts as a separator as well, so "C:job.txt" yields "job.txt".
    const auto slash = path.find_last_of("/\\:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    // Sizes must match first. Letters are folded byte by byte with toupper, so only single-byte
    // characters compare without case.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The design program names the job file "W_KK.txt"; the engine's own default
// is "W_KK.TXT". On a file system that tells the two apart either is taken.
std::filesystem::path findIgnoringCase(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    const auto exact = folder / name;
    // An exact match wins without listing the folder.
    if (std::filesystem::exists(exact, ec)) return exact;
    // An error opening or stepping the listing ends the search, and the exact path is returned
    // even though it does not exist.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (equalsIgnoringCase(it->path().filename().string(), name)) return it->path();
    return exact;
}

struct OpenedJob {
    int status = 0;
    pageformat::PrintJobFile job;
};

OpenedJob openJobFile(const JobEnvironment& env, Trace& trace) {
    // The argument's file is used unless it could not be opened. A file that opened but failed to
    // read is reported as is, without falling back to the default name.
    if (env.argument && !env.argument->empty()) {
        const auto read = pageformat::readPrintJobFile(resolve(env.workingFolder, *env.argument));
        if (read.status != pageformat::kJobFileNotOpened) return {read.status, read.job};
    }
    const auto read = pageformat::readPrintJobFile(findIgnoringCase(env.workingFolder, kDefaultJobFile));
    if (read.status != pageformat::kJobFileNotOpened) trace.line("W_KK.TXT otwarto w biezacym katalogu");
    return {read.status, read.job};
}

}  // namespace

JobOutcome runJob(const JobEnvironment& env, DeviceFactory& factory) {
    // The trace is written only when its file already exists.
    Trace trace = Trace::openIfExists(env.workingFolder / "fort.91");
    const bool hasArgument = env.argument && !env.argument->empty();
    const std::string argumentFolder = hasArgument ? folderPart(*env.argument) : std::string();
    trace.line("argument: " + (hasArgument ? *env.argument : std::string()));

    JobOutcome outcome;
    // Every return path ends here. Before the interpreter runs, the page counter passed is the
    // job's starting number or the default parameters' value.
    auto finish = [&](int code, int pageCounter) {
        outcome.resultCode = code;
        outcome.pageCounter = pageCounter;
        // A job that stopped before the interpreter ran writes its result beside the argument's
        // job file. Otherwise, or with no argument, the result goes to the working folder.
        outcome.resultFile = outcome.interpreterRan || !hasArgument
                                 ? env.workingFolder / kResultFile
                                 : resolve(env.workingFolder, argumentFolder + kResultFile);
        outcome.resultWritten = pageformat::writePrintResultFile(outcome.resultFile, {code, pageCounter});
        trace.line("wynik " + std::to_string(code) + ", licznik stron " + std::to_string(pageCounter));
        return outcome;
    };

    const OpenedJob opened = openJobFile(env, trace);
    if (opened.status == pageformat::kJobFileNotOpened) {
        trace.line("blad otwarcia \"W_KK.TXT\"");
        return finish(pageformat::kJobFileNotOpened, pageformat::JobParameters{}.nrS);
    }
    if (opened.status == pageformat::kJobFileNotRead) {
        trace.line("blad odczytu \"W_KK.TXT\"");
        return finish(pageformat::kJobFileNotRead, pageformat::JobParameters{}.nrS);
    }
    const pageformat::JobParameters& p = opened.job.parameters;
    trace.line("kod " + std::to_string(p.kod) + ", marginesy " + std::to_string(p.marH) + " " +
               std::to_string(p.marHr) + " " + std::to_string(p.marV) + ", nr_s " + std::to_string(p.nrS) + ", j_c " +
               std::to_string(p.jC) + ", j_p " + std::to_string(p.jP));
    trace.line("plik danych: " + opened.job.firstFile);

    std::optional<pageformat::ContinuationTemplate> continuation;
    if (opened.job.templateFile)
        continuation = pageformat::PageDescription::load(resolve(env.workingFolder, *opened.job.templateFile));

    auto first = pageformat::PageDescription::load(resolve(env.workingFolder, opened.job.firstFile));
    if (!first) {
        trace.line("blad otwarcia pliku danych: " + opened.job.firstFile);
        return finish(kFirstFileNotOpened, p.nrS);
    }

    OutputRequest request;
    // Any jP of 1 or more asks for landscape.
    request.orientation = p.jP >= 1 ? 2 : 1;
    request.duplexMode = -1;
    request.documentName = fileNamePart(opened.job.firstFile);
    InterpreterOptions options;
    options.scratchFolder = env.tempFolder;
    options.workingFolder = env.workingFolder;
    options.charactersPerLine = p.jC;
    // The magnitude of kod picks the output: 3 is the preview, 2 is metafile files, anything else
    // is the printer. Its sign decides whether a dialog is shown. A PDF file given by the caller
    // overrides all of these.
    const int mode = std::abs(p.kod);
    if (env.pdfFile) {
        request.kind = OutputKind::Pdf;
        request.noDialog = true;
        request.outputName = env.pdfFile->string();
        request.pdfTitle = env.pdfTitle;
        request.pdfAuthor = env.pdfAuthor;
        request.pdfSubject = env.pdfSubject;
    } else if (mode == 3) {
        request.kind = OutputKind::Clipboard;
        request.outputName = " ";
        // The preview is a metafile too; the clipboard flag makes the interpreter set records
        // aside for a second pass.
        options.metafile = options.clipboard = true;
    } else if (mode == 2) {
        // The default name is $a1.emf beside the argument's job file, or in the working folder
        // when there is no argument.
        std::string name = hasArgument ? resolve(env.workingFolder, argumentFolder + kDefaultMetafile).string()
                                       : (env.workingFolder / kDefaultMetafile).string();
        if (env.metafileFile) {
            name = env.metafileFile->string();
        } else if (p.kod >= 1) {
            if (!factory.canShowDialogs()) {
                trace.line("okno zapisu niedostepne");
                // A host that cannot show the dialog ends the job with -2 instead of waiting.
                return finish(kNoDialogPossible, p.nrS);
            }
            const auto chosen = factory.askSaveFileName(name);
            if (!chosen) {
                trace.line("zapis anulowany");
                // Cancelling is not an error: the result is 0.
                return finish(0, p.nrS);
            }
            name = *chosen;
        }
        request.kind = OutputKind::MetafileFiles;
        request.outputName = name;
        options.metafile = true;
    } else {
        request.kind = OutputKind::Printer;
        // A kod below 1 prints to the default printer without the dialog.
        request.noDialog = p.kod < 1;
        if (!request.noDialog && !factory.canShowDialogs()) {
            trace.line("okno drukowania niedostepne");
            return finish(kNoDialogPossible, p.nrS);
        }
    }
    // Metafile and preview outputs leave the options' margins untouched; only printer and PDF take
    // the job's margins.
    if (!options.metafile) {
        options.leftMargin = p.marH;
        options.rightMargin = p.marHr;
        options.verticalMargin = p.marV;
    }

    // The interpreter advances this counter, and its final value goes to the result file.
    int pageCounter = p.nrS;
    const auto device = factory.create(request);
    // The trace is passed only when it is on; the continuation is null when no template was
    // loaded.
    const int code = interpretPages(*device, factory, *first, continuation ? &*continuation : nullptr, options,
                                    pageCounter, trace.isOn() ? &trace : nullptr);
    // From here on the result file goes to the working folder.
    outcome.interpreterRan = true;
    return finish(code, pageCounter);
}

}  // namespace folior

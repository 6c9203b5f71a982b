// Folior: the windowless print engine. Renders the page descriptions named by
// a job file onto the printer, metafile files, the preview store, or a PDF.
//
//   Folior [JOBFILE] [--pdf FILE [--title T] [--author A] [--subject S]] [--emf FILE]
//
// Without JOBFILE the job file is W_KK.TXT in the working folder. The texts
// after --pdf are the PDF's document properties (UTF-8). --emf names the
// first page's file of a metafile export, so no save dialog is shown. The outcome
// is written to W_X.TXT; the exit code is always 0. Without a display, and
// always with --pdf, the engine is windowless: it never shows a box or a
// dialog; its notices and a failing result code go to standard error.

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/CommandLineInfo.h"
#include "platform/TempFolder.h"
#include "printengine/JobDriver.h"
#include "printengine/devices/QtDeviceFactory.h"

namespace {

constexpr const char* kUsage = "usage: Folior [JOBFILE] [--pdf FILE]\n"
                               "\n"
                               "The print engine of Ordu: renders the report pages named by the job file\n"
                               "JOBFILE (default: W_KK.TXT in the working folder) to the preview, a printer\n"
                               "or metafiles, as the job file asks, and writes its outcome to W_X.TXT.\n"
                               "\n"
                               "  --pdf FILE   write the pages as one PDF document to FILE instead\n"
                               "  --help       print this text\n"
                               "  --version    print the version\n";

// Folior shows no window of its own; without a display it still has to run
// (batch use, tests), so it falls back to Qt's offscreen platform there.
void chooseOffscreenWithoutDisplay() {
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

// A platform plugin that puts nothing on a screen: a box there would wait for
// ever for an answer nobody can give.
bool hasScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

int main(int argc, char* argv[]) {
    switch (FindInfoRequest(std::vector<std::string>(argv + 1, argv + argc))) {
    case InfoRequest::Help: std::fputs(kUsage, stdout); return 0;
    case InfoRequest::Version: std::fputs(VersionText("Folior").c_str(), stdout); return 0;
    case InfoRequest::None: break;
    }
    chooseOffscreenWithoutDisplay();
    std::error_code ec;
    const std::filesystem::path startFolder = std::filesystem::current_path(ec);
    QApplication app(argc, argv);

    folior::JobEnvironment env;
    env.workingFolder = startFolder;
    env.tempFolder = TemporaryDirectory();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--pdf" && i + 1 < argc) {
            env.pdfFile = std::filesystem::path(argv[++i]);
            if (env.pdfFile->is_relative()) env.pdfFile = startFolder / *env.pdfFile;
        } else if (arg == "--emf" && i + 1 < argc) {
            env.metafileFile = std::filesystem::path(argv[++i]);
            if (env.metafileFile->is_relative()) env.metafileFile = startFolder / *env.metafileFile;
        } else if (arg == "--title" && i + 1 < argc) {
            env.pdfTitle = argv[++i];
        } else if (arg == "--author" && i + 1 < argc) {
            env.pdfAuthor = argv[++i];
        } else if (arg == "--subject" && i + 1 < argc) {
            env.pdfSubject = argv[++i];
        } else if (!env.argument) {
            env.argument = std::string(arg);
        }
    }

    const bool interactive = hasScreen() && !env.pdfFile;
    QtDeviceFactory factory(interactive);
    const folior::JobOutcome outcome = folior::runJob(env, factory);
    if (!interactive && outcome.resultCode <= 0)
        std::fprintf(stderr, "Folior: the job ended with result code %d (%s)\n", outcome.resultCode,
                     outcome.resultFile.string().c_str());
    // The dialogs may have moved the working folder; leave it as found.
    std::filesystem::current_path(startFolder, ec);
    return 0;
}

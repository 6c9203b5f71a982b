// Folior: the windowless print engine. Renders the page descriptions named by
// a job file onto the printer, metafile files, the preview store, or a PDF.
//
//   Folior [JOBFILE] [--pdf FILE [--title T] [--author A] [--subject S]]
//
// The texts after --pdf are the PDF's document properties (UTF-8).
// Without JOBFILE the job file is W_KK.TXT in the working folder. The outcome
// is written to W_X.TXT; the exit code is always 0.

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/TempFolder.h"
#include "printengine/JobDriver.h"
#include "printengine/devices/QtDeviceFactory.h"

namespace {

// Folior shows no window of its own; without a display it still has to run
// (batch use, tests), so it falls back to Qt's offscreen platform there.
void chooseOffscreenWithoutDisplay() {
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

}  // namespace

int main(int argc, char* argv[]) {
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

    QtDeviceFactory factory;
    folior::runJob(env, factory);
    // The dialogs may have moved the working folder; leave it as found.
    std::filesystem::current_path(startFolder, ec);
    return 0;
}

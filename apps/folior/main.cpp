// Folior: the windowless print engine. Renders the page descriptions named by
// a job file onto the printer, metafile files, the preview store, or a PDF.
//
//   Folior [JOBFILE] [--pdf FILE]
//
// Without JOBFILE the job file is W_KK.TXT in the working folder. The outcome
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

// A platform plugin that puts nothing on a screen: a box there would wait for
// ever for an answer nobody can give.
bool hasScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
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

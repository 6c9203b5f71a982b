#include <QGuiApplication>
#include <QtGlobal>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BatchOptions.h"
#include "BatchRun.h"
#include "BatchUserInterface.h"
#include "LoadTableRun.h"
#include "ManyDesigns.h"
#include "platform/CommandLineInfo.h"

namespace {

// Qt's own warnings go to stderr beside the design messages, marked as such.
void QtNotice(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    std::fprintf(stderr, "ordu-batch: Qt: %s\n", text.toLocal8Bit().constData());
}

// Qt (ours and the print engine's) wants a private runtime folder and
// remarks on stderr when XDG_RUNTIME_DIR is unset, as it is in batch jobs and
// containers. One of our own is made: a real folder owned by this user with
// mode 0700; anything else under that name is left alone and Qt decides.
void ProvideRuntimeFolder() {
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set != nullptr && *set != '\0') return;
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path(ec) / ("ordu-runtime-" + std::to_string(getuid()));
    if (ec) return;
    mkdir(folder.c_str(), 0700);
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) return;
    if ((info.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0) return;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (FindInfoRequest(arguments) == InfoRequest::Version) {
        std::fputs(VersionText("ordu-batch").c_str(), stdout);
        return kExitDone;
    }
    const BatchOptionsParse parse = ParseBatchOptions(arguments);
    if (!parse.ok) {
        std::fprintf(stderr, "ordu-batch: %s\n\n%s", parse.error.c_str(), BatchUsage().c_str());
        return kExitSetupError;
    }
    if (parse.options.help) {
        std::fputs(BatchUsage().c_str(), stdout);
        return kExitDone;
    }

    // The section drawing paints through Qt; the runner never shows a window,
    // so it needs no display unless the caller chose a platform.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || *platform == '\0') setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ProvideRuntimeFolder();
    qInstallMessageHandler(QtNotice);
    QGuiApplication application(argc, argv);

    if (parse.options.folderList) return RunManyDesigns(parse.options, stdout, stderr);
    if (parse.options.loadTable) return RunLoadTable(parse.options, stdout, stderr);
    BatchUserInterface ui;
    return RunBatch(parse.options, ui, stdout);
}

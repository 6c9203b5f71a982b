// Ordu: the windowed design program. Usage: Ordu [--folder DIR]
// DIR is the program folder (default: ORDU_HOME, else the per-user folder).

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <chrono>
#include <optional>
#include <string>

#include "OrduCommands.h"
#include "checks/window/MomentsDialog.h"
#include "checks/window/SupportWindow.h"
#include "input/UserInterface.h"
#include "input/window/Km1.h"
#include "input/window/QtUserInterface.h"
#include "platform/AtomicFile.h"
#include "platform/FolderLock.h"
#include "platform/ProgramFolder.h"

namespace {

constexpr const char* kStartCaption = "Ordu: Uwaga!";

std::optional<std::filesystem::path> FolderArgument(const QStringList& arguments) {
    const auto at = arguments.indexOf("--folder");
    if (at >= 0 && at + 1 < arguments.size()) return std::filesystem::path(arguments[at + 1].toStdString());
    return std::nullopt;
}

// The brochure is built with the program and lies beside it (guide/Opis/...);
// it is copied into the program folder like the other shipped files.
void SeedBrochure(const std::filesystem::path& programFolder, UserInterface& ui) {
    const std::filesystem::path guide = CurrentExecutable().parent_path() / "guide";
    std::error_code ec;
    if (!std::filesystem::is_directory(guide, ec)) return;
    std::vector<std::string> seeded;
    std::string error;
    if (!SeedMissingFiles(guide, programFolder, seeded, error))
        ui.showMessage({error, MessageIcon::Warning, kStartCaption});
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ordu");
    QFont font("Liberation Sans");
    font.setPointSize(9);
    QApplication::setFont(font);

    QtUserInterface ui;
    ProgramFolders folders =
        ResolveProgramFoldersForThisProcess(FolderArgument(QApplication::arguments()), /*seed=*/false);
    // The program folder's fixed file names are shared with any other run on
    // it (a second window, a batch run): the window holds the folder for its
    // whole life. Only then are the temporary files a killed run left behind
    // cleared and the missing shipped files copied in.
    FolderLock lock;
    if (folders.ok) {
        lock = FolderLock::Acquire(folders.programFolder, std::chrono::seconds(3));
        if (!lock.held()) folders = {false, lock.error(), {}, {}, {}};
    }
    if (folders.ok) {
        RemoveStaleTemporaries(folders.programFolder);
        SeedFromThisProgram(folders);
    }
    if (!folders.ok) {
        ui.showMessage({folders.error, MessageIcon::Error, kStartCaption});
        return 1;
    }
    SeedBrochure(folders.programFolder, ui);

    MainWindowSession session;
    session.programFolder = folders.programFolder;
    session.workingFolder = folders.workingFolder;
    const QString point = QLocale::system().decimalPoint();
    session.locale.decimalSeparator = point == "," ? ',' : '.';
    // A damaged settings file stops here, and neither file is written.
    if (const Step loaded = LoadSettings(session, ui); !loaded.ok()) {
        TellStop(ui, loaded);
        return 1;
    }

    ui.momentsDialog = [](QWidget* parent, MomentsDialogState& state) { return RunMomentsDialog(parent, state); };
    ui.supportWindow = [](QWidget* parent, SupportWindowState& state) { return RunSupportWindowDialog(parent, state); };

    OrduChain chain;
    Km1 window(session, ui, MakeOrduCommands(chain, session));
    ui.setParent(&window);
    window.show();
    return app.exec();
}

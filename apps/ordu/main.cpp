// Ordu: the windowed design program. Usage: Ordu [--folder DIR]
// DIR is the program folder (default: ORDU_HOME, else the per-user folder).

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "OrduCommands.h"
#include "checks/window/MomentsDialog.h"
#include "checks/window/SupportWindow.h"
#include "input/UserInterface.h"
#include "input/window/Km1.h"
#include "input/window/QtUserInterface.h"
#include "platform/AtomicFile.h"
#include "platform/CommandLineInfo.h"
#include "platform/FolderLock.h"
#include "platform/ProgramFolder.h"

namespace {

constexpr const char* kStartCaption = "Ordu: Uwaga!";

constexpr const char* kUsage = "usage: Ordu [--folder DIR]\n"
                               "\n"
                               "Checks cold-formed steel purlins of pitched roofs by EN 1993-1-3 and prints\n"
                               "the calculation report (Polish interface).\n"
                               "\n"
                               "  --folder DIR   program folder with the design (default: $ORDU_HOME, else the\n"
                               "                 per-user folder); missing files are copied in from the shipped\n"
                               "                 data, none is overwritten\n"
                               "  --help         print this text\n"
                               "  --version      print the version\n";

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
    switch (FindInfoRequest(std::vector<std::string>(argv + 1, argv + argc))) {
    case InfoRequest::Help: std::fputs(kUsage, stdout); return 0;
    case InfoRequest::Version: std::fputs(VersionText("Ordu").c_str(), stdout); return 0;
    case InfoRequest::None: break;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ordu");
    // The desktop finds the installed menu entry (and its icon) for the window by this name.
    QApplication::setDesktopFileName("pl.ordu.Ordu");
    // The installed icon (hicolor theme) for window managers that do not read the menu entry.
    QApplication::setWindowIcon(QIcon::fromTheme("pl.ordu.Ordu"));
    QFont font("Liberation Sans");
    font.setPointSize(9);
    QApplication::setFont(font);
    // Qt's own dialogs (files, printing, questions) speak Polish like the
    // rest of the program, whatever the desktop's language.
    QTranslator qtPolish;
    if (qtPolish.load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtPolish);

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

    ui.momentsDialog = [&ui](QWidget* parent, MomentsDialogState& state) {
        return RunMomentsDialog(parent, state, [&ui](const Message& notice) { ui.showMessage(notice); });
    };
    ui.supportWindow = [](QWidget* parent, SupportWindowState& state) { return RunSupportWindowDialog(parent, state); };

    OrduChain chain;
    Km1 window(session, ui, MakeOrduCommands(chain, session));
    ui.setParent(&window);
    window.show();
    return app.exec();
}

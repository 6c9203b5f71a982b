// Ordu: the windowed design program. Usage: Ordu [--folder DIR]
// DIR is the program folder (default: ORDU_HOME, else the per-user folder).

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <optional>
#include <string>

#include "OrduCommands.h"
#include "checks/window/MomentsDialog.h"
#include "checks/window/SupportWindow.h"
#include "input/UserInterface.h"
#include "input/window/Km1.h"
#include "input/window/QtUserInterface.h"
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
    // Qt's own dialogs (files, printing, questions) speak Polish like the
    // rest of the program, whatever the desktop's language.
    QTranslator qtPolish;
    if (qtPolish.load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtPolish);

    QtUserInterface ui;
    const ProgramFolders folders = ResolveProgramFoldersForThisProcess(FolderArgument(QApplication::arguments()));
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

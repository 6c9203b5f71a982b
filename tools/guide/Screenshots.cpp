// Draws the main window's tabs and the small dialogs into PNG files, for the
// guide and for looking at the windows without a display.
// Usage: ordu_screenshots DATA_FOLDER OUTPUT_FOLDER
// DATA_FOLDER holds Km.cfg, T2.cfg, Istal.txt, the language and catalogue
// files; it is copied to a scratch folder first, so nothing there changes.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "input/SheetCatalogue.h"
#include "input/Steel.h"
#include "input/window/HeadersDialog.h"
#include "input/window/Km1.h"
#include "input/window/MainWindowPictures.h"
#include "input/window/SheetCatalogueDialog.h"
#include "input/window/UserSteelDialog.h"
#include "testing/RecordingUserInterface.h"

namespace fs = std::filesystem;

namespace {

// Shows the widget and lets pending events run so that it is laid out and painted before the grab.
// On a failed write it prints the file name and returns false, and callers AND the result into
// `ok` so the remaining pictures are still drawn.
bool Save(QWidget& widget, const QString& file) {
    widget.show();
    QApplication::processEvents();
    const bool ok = widget.grab().save(file);
    if (!ok) std::fprintf(stderr, "ordu_screenshots: cannot write %s\n", file.toLocal8Bit().constData());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ordu");
    QFont font("Liberation Sans");
    font.setPointSize(9);
    QApplication::setFont(font);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ordu_screenshots DATA_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    // The scratch copy is cleared first so that the recursive copy finds no files from an earlier
    // run in its way.
    const fs::path scratch = fs::temp_directory_path() / "ordu_screenshots";
    fs::remove_all(scratch);
    fs::copy(argv[1], scratch, fs::copy_options::recursive);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);

    RecordingUserInterface ui;
    MainWindowSession session;
    // Both folders point at the copy, so settings are read from it and anything written lands
    // there, not in DATA_FOLDER.
    session.programFolder = session.workingFolder = scratch;
    if (!LoadSettings(session, ui).ok()) {
        // The reason for the failure is taken from the last message the recording interface kept.
        std::fprintf(stderr, "ordu_screenshots: %s\n", ui.messages.back().text.c_str());
        return 1;
    }
    bool ok = true;
    // The window as the program shows it, with every command.
    MainWindowCommands commands;
    commands.loadTable = [](QWidget*, const MainWindowTexts&, const DesignInput&, UserInterface&) {};
    Km1 window(session, ui, commands);
    auto* tabs = window.findChild<QTabWidget*>("Km1Zakl");
    // Each tab is made current and saved under its index, e.g. the third tab becomes Km1_2.png.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        ok &= Save(window, QString("%1/Km1_%2.png").arg(out).arg(tab));
    }

    UserSteel steel{"S355 wg EN 10346", "355", "430", {}, {}};
    UserSteelDialog steelDialog(steel);
    ok &= Save(steelDialog, out + "/GM8.png");

    SheetCatalogueChoice choice;
    // The catalogue dialog is drawn only when the catalogue opens; otherwise no picture is made
    // and `ok` stays as it is.
    if (choice.open(scratch, 0).ok()) {
        TellStop(ui, choice.show());
        SheetCatalogueDialog catalogue(choice, session.design, ui, session.locale);
        ok &= Save(catalogue, out + "/Ordu_Katbla2.png");
    }
    HeadersDialog headers(session.design, ui, session.locale);
    ok &= Save(headers, out + "/Rav_Tytul.png");
    ok &= BucklingLengthPicture(QSize(600, 260)).save(out + "/KmE_mi.png");
    // Every shape's pictures side by side, for checking the drawings.
    QPixmap sheet(4 * 340, 2 * 340 + 2 * 160);
    sheet.fill(Qt::lightGray);
    {
        QPainter painter(&sheet);
        for (int i = 0; i < 4; ++i) {
            const ShapeCode code = kOfferedShapes[static_cast<std::size_t>(i)];
            painter.drawPixmap(i * 340, 0, SectionPicture(code, true, QSize(330, 330)));
            painter.drawPixmap(i * 340, 340, SectionPicture(code, false, QSize(330, 330)));
            painter.drawPixmap(i * 340, 680, SupportPicture(ShapeNumber(code) - 4, true, QSize(190, 150)));
            painter.drawPixmap(i * 340, 840, SupportPicture(ShapeNumber(code) - 4, false, QSize(190, 150)));
        }
        // Load and sign pictures start at x 200, just right of the 190-pixel support pictures, in
        // the first three columns only.
        for (int i = 1; i <= 3; ++i) painter.drawPixmap(200 + (i - 1) * 340, 690, LoadPicture(i, QSize(130, 110)));
        for (int i = 1; i <= 3; ++i) painter.drawPixmap(200 + (i - 1) * 340, 850, SignPicture(i, QSize(120, 64)));
    }
    ok &= sheet.save(out + "/Pictures.png");
    // The copy is removed once every picture is drawn.
    fs::remove_all(scratch);
    return ok ? 0 : 1;
}

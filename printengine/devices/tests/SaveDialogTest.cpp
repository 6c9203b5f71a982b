#include "printengine/devices/QtDeviceFactory.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Runs `inspect` on the save dialog once it is shown; `inspect` closes it. A
// dialog still open after five seconds is cancelled, so the test cannot hang.
void WhenDialogShows(const std::function<void(QFileDialog&)>& inspect) {
    QTimer::singleShot(5000, [] {
        if (auto* stuck = qobject_cast<QDialog*>(QApplication::activeModalWidget())) stuck->reject();
    });
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        timer->stop();
        timer->deleteLater();
        inspect(*dialog);
    });
    timer->start();
}

TEST(SaveDialogTest, AsksForAMetafileNameWithTheEngineTexts) {
    const fs::path folder = fs::temp_directory_path() / "devices-test-save-dialog";
    fs::remove_all(folder);
    fs::create_directories(folder);
    QtDeviceFactory factory;

    WhenDialogShows([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("DRUKUJ"));
        // The factory passes "All  Files (*.*)" with its two blanks; the dialog
        // shows filter names with runs of blanks collapsed.
        EXPECT_EQ(dialog.nameFilters(),
                  (QStringList{QStringLiteral("Emf Files (*.emf)"), QStringLiteral("All Files (*.*)")}));
        EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Emf Files (*.emf)"));
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("emf"));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite)) << "overwriting is asked for";
        dialog.reject();
    });
    EXPECT_FALSE(factory.askSaveFileName((folder / "$a1.emf").string()).has_value()) << "cancel gives no name";

    WhenDialogShows([](QFileDialog& dialog) {
        EXPECT_EQ(QFileInfo(dialog.directory().absolutePath()).fileName(), QStringLiteral("devices-test-save-dialog"))
            << "the suggestion picks the folder";
        // Typed into the name field, as a user would (selecting a file races the
        // dialog's folder listing).
        auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameField, nullptr);
        nameField->setText(QStringLiteral("raport"));
        static_cast<QDialog&>(dialog).done(QDialog::Accepted);
    });
    const auto chosen = factory.askSaveFileName((folder / "$a1.emf").string());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(fs::path(*chosen), folder / "raport.emf") << "the default extension is added";
    fs::remove_all(folder);
}

}  // namespace

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "OrduCommands.h"
#include "testing/RecordingUserInterface.h"

namespace fs = std::filesystem;

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "ordu_app_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Answers the modal windows as a user would: confirms the section window and
// goes back from the results window; remembers which windows appeared.
class ModalAnswerer {
public:
    ModalAnswerer() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    std::multiset<std::string> seen;

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_) return;
        last_ = modal;
        seen.insert(modal->objectName().toStdString());
        if (modal->objectName() == "Km2") {
            if (auto* ok = modal->findChild<QPushButton*>("cmdOK")) ok->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
        last_ = nullptr;
    }
    QTimer timer_;
    QWidget* last_ = nullptr;
};

TEST(OrduChain, AcceptConfirmsTheSectionAndComputeOpensTheResults) {
    App();
    const fs::path folder = fs::temp_directory_path() / ("ordu_chain_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::copy(ORDU_DATA_DIR, folder, fs::copy_options::recursive);

    RecordingUserInterface ui;
    MainWindowSession session;
    session.programFolder = session.workingFolder = folder;
    ASSERT_TRUE(LoadSettings(session, ui).ok());
    OrduChain chain;
    Km1 window(session, ui, MakeOrduCommands(chain, session));
    window.show();
    ModalAnswerer answerer;

    auto* compute = window.findChild<QPushButton*>("cmdOblicz");
    ASSERT_NE(compute, nullptr);
    QTest::mouseClick(window.findChild<QPushButton*>("cmdAkcept"), Qt::LeftButton);
    EXPECT_EQ(answerer.seen.count("Km2"), 1u);
    EXPECT_TRUE(chain.section.isComplete());
    ASSERT_TRUE(compute->isEnabled()) << (ui.messages.empty() ? "" : ui.messages.back().text);
    EXPECT_TRUE(fs::exists(folder / "Kmrysrob.bmp"));

    QTest::mouseClick(compute, Qt::LeftButton);
    EXPECT_EQ(answerer.seen.count("KmE_Wyniki"), 1u);
    EXPECT_TRUE(fs::exists(folder / "Wyniki.txt"));
    EXPECT_TRUE(fs::exists(folder / "OrduSily1.bmp"));
    EXPECT_TRUE(fs::exists(folder / "Schukr.bmp"));
    EXPECT_FALSE(compute->isEnabled()) << "the computation began with a refresh";
    EXPECT_TRUE(window.isVisible()) << "going back from the results returns to the main window";

    QTest::mouseClick(window.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    fs::remove_all(folder);
}

}  // namespace

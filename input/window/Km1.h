#pragma once

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "input/DesignInput.h"
#include "input/MainWindowState.h"
#include "input/MainWindowTexts.h"
#include "input/NumberText.h"
#include "input/Outcome.h"
#include "input/ReportTexts.h"
#include "input/SettingsFiles.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class UserInterface;

// What the main window holds for the whole run besides its controls.
struct MainWindowSession {
    std::filesystem::path programFolder;  // T2.cfg, Istal.txt, catalogues, Opis/
    std::filesystem::path workingFolder;  // Km.cfg, language files
    NumberLocale locale;                  // the decimal separator the boxes show
    DesignInput design;
    KmCfgExtras extras;  // line 28 of Km.cfg, rewritten as read until a computation
    ReportTextTables reportTexts;
};

// Reads Km.cfg (working folder) and T2.cfg (program folder) into the
// session. A damaged or missing file is a stop: the program must stop
// without writing either file.
Step LoadSettings(MainWindowSession& session, UserInterface& ui);

// Writes Km.cfg and T2.cfg from the session. A header character that code
// page 1250 cannot hold is told as a warning; a failed write is a stop.
Step SaveSettings(const MainWindowSession& session, UserInterface& ui);

// What a finished Compute command tells the window.
struct ComputeAnswer {
    bool endProgram = false;  // the results window chose to end the program
    // The eccentricities of the run, written to Km.cfg from now on.
    std::optional<LoadEccentricities> eccentricities;
};

// The steps that belong to other windows: the section step with its window,
// and the computation with the results window. The entry point wires them.
struct MainWindowCommands {
    // Runs the section step on the accepted design and shows the section
    // window; true when the user's confirmation enables Compute.
    std::function<bool(QWidget*, DesignInput&, UserInterface&)> openSection;
    // Runs the computation on the window's texts (it refreshes and reads them)
    // and, when it completes, the report pictures and the results window.
    // When the results window ends the program it has written the settings;
    // the main window then closes without writing them again.
    std::function<ComputeAnswer(QWidget*, MainWindowTexts&, DesignInput&, UserInterface&)> compute;
    // Opens the user's guide; the default shows "Opis/BroszuraOrdu.pdf" of the
    // program folder in the program's own viewer.
    std::function<void(QWidget*)> help;
    // Opens the load table window for the design as the boxes hold it (a
    // copy: the table changes nothing of the window). Empty: no such command.
    std::function<void(QWidget*, const MainWindowTexts&, const DesignInput&, UserInterface&)> loadTable;
};

inline constexpr const char* kMainWindowCaption = "Cienkościenne (Ordu)";
inline constexpr const char* kBrochurePath = "Opis/BroszuraOrdu.pdf";
inline constexpr const char* kGuideCaption = "Ordu: Opis programu";
inline constexpr const char* kNoBrochureText = "Nie znaleziono broszury programu:\n";
inline constexpr const char* kSettingsNotSavedQuestion = "Ustawienia nie zostały zapisane.\nZakończyć program mimo to?";
inline constexpr const char* kHeaderCharactersText =
    "Niektórych znaków nagłówków nie można zapisać w pliku Km.cfg; zapisano je jako \"?\".";
inline constexpr const char* kSettingsCaption = "Ordu: Uwaga!";

// The main window "Cienkościenne (Ordu)": the whole design on five tabs, the
// four commands below them and the sign picture. Fixed size, centred, with
// no minimise, maximise or close box; a close by the window manager is the
// Exit command, so nothing typed is lost. Controls carry the object names of
// the design (e.g. "Text4(0)", "optPodparcie(1)", "cmdOblicz").
class Km1 : public QWidget {
    Q_OBJECT
public:
    Km1(MainWindowSession& session, UserInterface& ui, MainWindowCommands commands, QWidget* parent = nullptr);

    // The boxes as texts, and showing texts a step rewrote.
    MainWindowTexts texts() const;
    void showTexts(const MainWindowTexts& texts);

    bool isComputeEnabled() const { return compute_.enabled(); }

    // The commands, as their buttons run them.
    void refresh();
    void acceptCommand();
    void computeCommand();
    // Writes both settings files and closes the window; false when the user
    // chose to stay after a failed write.
    bool exitCommand();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildGeneralTab();
    QWidget* buildSectionTab();
    QWidget* buildMemberTab();
    QWidget* buildLoadTab();
    QWidget* buildRoofTab();
    void buildCommands(QWidget* host);
    // The boxes and options Compute reads afresh: editing them keeps Compute on.
    static bool ReadAtCompute(const QWidget& widget);
    QLineEdit* box(const QString& name, QWidget* parent, int width = 70);
    QRadioButton* option(const QString& name, const QString& caption, QWidget* parent);

    void showDesign();
    void applyLayout();
    void changeShape();
    void selectSupport(int option);
    void selectLanguage(int option);
    void openCatalogue();
    void help();
    // Stops a command on the first of `boxes` that holds no number: its
    // notice, the box shown, focused and its text selected. False when every
    // box reads.
    bool refuseUnreadableBox(const std::vector<std::string>& boxes);

    MainWindowSession& session_;
    UserInterface& ui_;
    MainWindowCommands commands_;
    ComputeEnabling compute_;
    bool leaving_ = false;
    bool showingRefusedBox_ = false;
    // The header boxes as the last computation took them (or as shown at start).
    std::array<std::string, 2> headersTaken_;

    QTabWidget* tabs_ = nullptr;
    QComboBox* shape_ = nullptr;
    QComboBox* steel_ = nullptr;
    std::map<QString, QLineEdit*> boxes_;
    std::map<QString, QRadioButton*> options_;
    std::map<QString, QLabel*> labels_;
    std::array<QWidget*, 7> dimensionRows_{};
    std::array<QWidget*, 5> radiusRows_{};
    QWidget* bendAngleRow_ = nullptr;
    std::array<QWidget*, 3> loadRows_{};
    QCheckBox* allRadii_ = nullptr;
    QCheckBox* checkSupport_ = nullptr;
    QCheckBox* showIntermediate_ = nullptr;
    QLabel* sectionPicture_ = nullptr;
    QLabel* supportPicture_ = nullptr;
    QLabel* loadPicture_ = nullptr;
    QLabel* signPicture_ = nullptr;
    QPushButton* computeButton_ = nullptr;
};

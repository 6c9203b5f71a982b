#pragma once

#include <QDialog>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "checks/LoadTable.h"
#include "input/MainWindowTexts.h"

class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

// The window "Tablica obciążeń": the load table of the user's design over a
// sections file (ComputeLoadTableBlock), computed on worker threads while a
// progress bar counts the sections; "Anuluj" stops after the sections under
// way and keeps those done. The table view shows one row per section and
// span; "Zapisz PDF..." and "Zapisz CSV..." save it (LoadTablePdf.h,
// LoadTableCsv). Problems with the file or the spans are told in a box.
class LoadTableWindow : public QDialog {
public:
    LoadTableWindow(QWidget* parent, const DesignInput& design, const InputEnvironment& env,
                    const std::filesystem::path& sectionsFile);
    ~LoadTableWindow() override;

    // The commands, also for tests: start reads the file and the spans and
    // starts the work (false when refused, with a box); cancel asks it to stop.
    bool start();
    void cancel();
    bool running() const { return worker_.joinable(); }
    const std::vector<LoadTableBlock>& blocks() const { return shown_; }
    bool saveCsv(const std::filesystem::path& file);
    bool savePdf(const std::filesystem::path& file);

private:
    void poll();
    void finish();
    void fillTable();
    void refuse(const QString& text);

    DesignInput design_;
    InputEnvironment env_;
    QLineEdit* file_ = nullptr;
    QSpinBox* from_ = nullptr;
    QSpinBox* to_ = nullptr;
    QSpinBox* step_ = nullptr;
    QPushButton* compute_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* savePdf_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTableWidget* table_ = nullptr;
    QTimer* timer_ = nullptr;

    std::vector<TableSection> sections_;
    std::vector<int> spans_;
    std::vector<LoadTableBlock> blocks_;  // written by the workers, one element each
    std::vector<char> doneFlags_;         // set by the worker that finished a block
    std::vector<LoadTableBlock> shown_;   // the blocks done, once the work ended
    std::atomic<int> done_{0};
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::thread worker_;
};

inline constexpr const char* kLoadTableCaption = "Tablica obciążeń";
inline constexpr const char* kTypicalSectionsFile = "sections-typical.csv";

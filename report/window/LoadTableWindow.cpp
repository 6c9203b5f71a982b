#include "report/window/LoadTableWindow.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/AtomicFile.h"
#include "platform/ParallelFor.h"
#include "platform/TextFile.h"
#include "report/window/LoadTablePdf.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QSpinBox* SpanBox(QWidget* parent, const char* name, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(100, 32000);
    box->setSingleStep(250);
    box->setValue(value);
    box->setSuffix(" mm");
    return box;
}

QString LoadCell(const LoadLimit& limit) {
    return limit.stop ? Q(OneLine(limit.stop->text)) : Q(TableLoadText(limit.load));
}

}  // namespace

LoadTableWindow::LoadTableWindow(QWidget* parent, const DesignInput& design, const InputEnvironment& env,
                                 const std::filesystem::path& sectionsFile)
    : QDialog(parent), design_(design), env_(env) {
    setObjectName("frmTablica");
    setWindowTitle(QString::fromUtf8(kLoadTableCaption));
    resize(900, 600);
    auto* layout = new QVBoxLayout(this);

    auto* inputs = new QGridLayout;
    inputs->addWidget(new QLabel("Plik przekrojów:", this), 0, 0);
    file_ = new QLineEdit(Q(sectionsFile.string()), this);
    file_->setObjectName("txtPlik");
    inputs->addWidget(file_, 0, 1, 1, 5);
    auto* choose = new QPushButton("Wybierz ...", this);
    choose->setObjectName("cmdWybierz");
    inputs->addWidget(choose, 0, 6);
    inputs->addWidget(new QLabel("Rozpiętości od", this), 1, 0);
    from_ = SpanBox(this, "spinOd", 3000);
    inputs->addWidget(from_, 1, 1);
    inputs->addWidget(new QLabel("do", this), 1, 2);
    to_ = SpanBox(this, "spinDo", 9000);
    inputs->addWidget(to_, 1, 3);
    inputs->addWidget(new QLabel("co", this), 1, 4);
    step_ = SpanBox(this, "spinKrok", 250);
    step_->setRange(1, 32000);
    inputs->addWidget(step_, 1, 5);
    layout->addLayout(inputs);

    auto* run = new QHBoxLayout;
    compute_ = new QPushButton("Oblicz tablicę", this);
    compute_->setObjectName("cmdOblicz");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progress");
    progress_->setValue(0);
    cancel_ = new QPushButton("Anuluj", this);
    cancel_->setObjectName("cmdAnuluj");
    cancel_->setEnabled(false);
    run->addWidget(compute_);
    run->addWidget(progress_, 1);
    run->addWidget(cancel_);
    layout->addLayout(run);

    table_ = new QTableWidget(0, 7, this);
    table_->setObjectName("tabela");
    table_->setHorizontalHeaderLabels(
        {"Przekrój", "L [mm]", "q_gr [kN/m]", "warunek q_gr", "q_ss [kN/m]", "warunek q_ss", "q (L/200) [kN/m]"});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table_, 1);

    auto* save = new QHBoxLayout;
    savePdf_ = new QPushButton("Zapisz PDF ...", this);
    savePdf_->setObjectName("cmdPdf");
    saveCsv_ = new QPushButton("Zapisz CSV ...", this);
    saveCsv_->setObjectName("cmdCsv");
    auto* close = new QPushButton("Zamknij", this);
    close->setObjectName("cmdZamknij");
    savePdf_->setEnabled(false);
    saveCsv_->setEnabled(false);
    save->addWidget(savePdf_);
    save->addWidget(saveCsv_);
    save->addStretch();
    save->addWidget(close);
    layout->addLayout(save);

    timer_ = new QTimer(this);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] { poll(); });
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, "Plik przekrojów", file_->text(), "CSV (*.csv)");
        if (!file.isEmpty()) file_->setText(file);
    });
    connect(compute_, &QPushButton::clicked, this, [this] { start(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
    connect(saveCsv_, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(this, "Zapisz tablicę (CSV)", "tablica.csv", "CSV (*.csv)");
        if (!file.isEmpty()) saveCsv(file.toStdString());
    });
    connect(savePdf_, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(this, "Zapisz tablicę (PDF)", "tablica.pdf", "PDF (*.pdf)");
        if (!file.isEmpty()) savePdf(file.toStdString());
    });
}

LoadTableWindow::~LoadTableWindow() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

void LoadTableWindow::refuse(const QString& text) {
    QMessageBox::warning(this, QString::fromUtf8(kLoadTableCaption), text);
}

bool LoadTableWindow::start() {
    if (running()) return false;
    const FileContents text = ReadFileBytes(file_->text().toStdString(), kLargestTextFile);
    if (!text.ok) {
        refuse("Nie można odczytać pliku przekrojów:\n" + file_->text() + "\n" + Q(text.error));
        return false;
    }
    SectionsFile file = ParseSectionsCsv(text.bytes);
    if (!file.ok()) {
        refuse("Plik przekrojów " + file_->text() + ":\n" + Q(file.error));
        return false;
    }
    const auto spans = ParseSpans(std::to_string(from_->value()) + ":" + std::to_string(to_->value()) + ":" +
                                  std::to_string(step_->value()));
    if (!spans) {
        refuse("Rozpiętość początkowa nie może być większa od końcowej");
        return false;
    }
    sections_ = std::move(file.sections);
    spans_ = *spans;
    blocks_.assign(sections_.size(), {});
    doneFlags_.assign(sections_.size(), 0);
    done_ = 0;
    stop_ = false;
    finished_ = false;
    progress_->setRange(0, static_cast<int>(sections_.size()));
    progress_->setValue(0);
    compute_->setEnabled(false);
    cancel_->setEnabled(true);
    savePdf_->setEnabled(false);
    saveCsv_->setEnabled(false);
    worker_ = std::thread([this] {
        ParallelFor(sections_.size(), 0, [this](std::size_t i) {
            if (stop_) return;
            ConfirmingTableUser ui;
            blocks_[i] = ComputeLoadTableBlock(design_, env_, sections_[i], spans_, ui);
            doneFlags_[i] = 1;
            ++done_;
        });
        finished_ = true;
    });
    timer_->start();
    return true;
}

void LoadTableWindow::cancel() {
    stop_ = true;
    cancel_->setEnabled(false);
}

void LoadTableWindow::poll() {
    progress_->setValue(done_);
    if (finished_) finish();
}

void LoadTableWindow::finish() {
    timer_->stop();
    worker_.join();
    shown_.clear();
    for (std::size_t i = 0; i < blocks_.size(); ++i)
        if (doneFlags_[i]) shown_.push_back(std::move(blocks_[i]));
    progress_->setValue(done_);
    fillTable();
    compute_->setEnabled(true);
    cancel_->setEnabled(false);
    savePdf_->setEnabled(!shown_.empty());
    saveCsv_->setEnabled(!shown_.empty());
}

void LoadTableWindow::fillTable() {
    int rows = 0;
    for (const LoadTableBlock& b : shown_) rows += static_cast<int>(b.cells.size());
    table_->setRowCount(rows);
    int row = 0;
    for (const LoadTableBlock& b : shown_)
        for (const LoadTableCell& c : b.cells) {
            QStringList values{Q(b.section), QString::number(c.span)};
            if (c.stop) {
                const QString stop = Q(OneLine(c.stop->text));
                values << stop << "" << stop << "" << stop;
            } else {
                values << LoadCell(c.gravity) << Q(c.gravity.governing) << LoadCell(c.uplift) << Q(c.uplift.governing)
                       << LoadCell(c.deflection);
            }
            for (int column = 0; column < values.size(); ++column)
                table_->setItem(row, column, new QTableWidgetItem(values[column]));
            // The limit that governs the gravity load: strength or deflection.
            if (!c.stop && c.gravity.ok() && c.deflection.ok()) {
                const int governing = c.deflection.load < c.gravity.load ? 6 : 2;
                QFont font = table_->item(row, governing)->font();
                font.setBold(true);
                table_->item(row, governing)->setFont(font);
            }
            ++row;
        }
}

bool LoadTableWindow::saveCsv(const std::filesystem::path& file) {
    const AtomicWriteResult written = WriteFileAtomic(file, LoadTableCsv(shown_));
    if (!written.ok) refuse(Q(written.error));
    return written.ok;
}

bool LoadTableWindow::savePdf(const std::filesystem::path& file) {
    std::string error;
    if (WriteLoadTablePdf(file, design_, shown_, error)) return true;
    refuse("Nie można zapisać pliku:\n" + Q(file.string()) + "\n" + Q(error));
    return false;
}

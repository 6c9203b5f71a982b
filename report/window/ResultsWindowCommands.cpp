#include "report/window/ResultsWindowDialog.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <cstdint>
#include <limits>

#include "checks/Schemes.h"
#include "input/DesignInput.h"
#include "input/UserInterface.h"
#include "platform/window/PdfViewer.h"
#include "report/Handoff.h"
#include "report/window/ExportFolder.h"
#include "report/window/ResultsWindowHeaders.h"

// The toolbar's commands of the results window besides the preview itself.

namespace {

constexpr const char* kCaption = "Ordu: Uwaga!";
constexpr const char* kHeaderCharactersText =
    "Niektórych znaków nagłówków nie można zapisać w pliku Km.cfg; zapisano je jako \"?\".";
constexpr const char* kSettingsNotSavedQuestion = "Ustawienia nie zostały zapisane.\nZakończyć program mimo to?";
constexpr const char* kPdfDialogTitle = "Zapisz raport jako PDF";
constexpr const char* kPdfFilter = "Pliki PDF (*.pdf)";
constexpr const char* kSavedCaption = "Ordu: Zapisano raport";
constexpr const char* kSavedText = "Raport zapisano w pliku:\n";
constexpr const char* kOpenPdfText = "&Otwórz PDF";
constexpr const char* kEmfDialogTitle = "Zapisz raport jako metapliki EMF";
constexpr const char* kEmfFilter = "Metapliki EMF (*.emf)";
constexpr const char* kSavedMetafilesText = "Raport zapisano w plikach (plik na stronę):\n";

}  // namespace

// The job file first, then the report files composed anew, then the engine;
// the preview stays as it is. A cancelled dialog of the engine is no fault.
void ResultsWindow::printReport(report::PrintMode mode) {
    if (prepareEngineRun(mode, false)) TellStop(ctx_.ui, report::RunPrintEngine(engine(), mode));
}

// The job file and the report files composed anew, for every run of the
// engine; a failure is told here and the run does not start.
bool ResultsWindow::prepareEngineRun(report::PrintMode mode, bool pdf) {
    const report::PrintJobWrite job = report::WritePrintJob(ctx_.programFolder, mode, ctx_.input.firstPageNumber, true);
    if (!job.ok) {
        ctx_.ui.showMessage(
            {report::FailedActionText(mode, pdf) + ": " + job.error, MessageIcon::Error, report::kHandoffCaption});
        return false;
    }
    const Step composed = compose();
    TellStop(ctx_.ui, composed);
    return composed.ok();
}

// The folder of the last export from this program folder; the first time
// where the desktop keeps documents (the program folder is no place for
// them), or the home folder.
QString ResultsWindow::exportStartFolder() const {
    QString folder = QString::fromStdString(LastExportFolder(ctx_.programFolder).string());
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists()) folder = QDir::homePath();
    return folder;
}

void ResultsWindow::saveMetafiles() {
    const QString file = QFileDialog::getSaveFileName(
        this, QString::fromUtf8(kEmfDialogTitle), exportStartFolder() + "/Raport.emf", QString::fromUtf8(kEmfFilter));
    if (file.isEmpty()) return;
    saveMetafilesAs(file.endsWith(".emf", Qt::CaseInsensitive) ? file : file + ".emf");
}

void ResultsWindow::saveMetafilesAs(const QString& file) {
    const report::PrintMode mode = report::PrintMode::SaveMetafiles;
    if (!prepareEngineRun(mode, false)) return;
    const std::filesystem::path first = file.toStdString();
    const auto written = report::RunPrintEngine(engine(), mode, first);
    TellStop(ctx_.ui, written);
    if (!written.ok()) return;
    KeepExportFolder(ctx_.programFolder, first.parent_path());
    confirmMetafilesSaved(file);
}

// The files are the first page's and those the engine named after it
// ("raport.emf", "raport_1.emf", ...), as many as it wrote.
void ResultsWindow::confirmMetafilesSaved(const QString& file) {
    const QFileInfo first(file);
    const QString stem = first.completeBaseName().section('.', 0, 0), suffix = first.fileName().mid(stem.size());
    QStringList written{QDir::toNativeSeparators(file)};
    for (int page = 1;; ++page) {
        const QString next = first.dir().filePath(stem + "_" + QString::number(page) + suffix);
        if (!QFileInfo::exists(next)) break;
        written << QDir::toNativeSeparators(next);
    }
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(kSavedCaption),
                    QString::fromUtf8(kSavedMetafilesText) + written.join('\n'), QMessageBox::Ok, this);
    box.setObjectName("SavedReport");
    box.exec();
}

void ResultsWindow::savePdf() {
    const QString start = exportStartFolder() + "/Raport.pdf";
    const QString file =
        QFileDialog::getSaveFileName(this, QString::fromUtf8(kPdfDialogTitle), start, QString::fromUtf8(kPdfFilter));
    if (file.isEmpty()) return;
    savePdfAs(file.endsWith(".pdf", Qt::CaseInsensitive) ? file : file + ".pdf");
}

void ResultsWindow::savePdfAs(const QString& file) {
    const report::PrintMode mode = report::PrintMode::PrintDefault;
    const std::filesystem::path pdf = file.toStdString();
    if (!prepareEngineRun(mode, true)) return;
    const auto written = report::RunPrintEngine(engine(), mode, pdf, report::ReportDocumentInfo(ctx_.input));
    TellStop(ctx_.ui, written);
    if (!written.ok()) return;
    KeepExportFolder(ctx_.programFolder, pdf.parent_path());
    confirmSaved(file);
}

// A short word that the file is there, with the way to look at it.
void ResultsWindow::confirmSaved(const QString& file) {
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(kSavedCaption),
                    QString::fromUtf8(kSavedText) + QDir::toNativeSeparators(file), QMessageBox::Ok, this);
    box.setObjectName("SavedReport");
    QPushButton* open = box.addButton(QString::fromUtf8(kOpenPdfText), QMessageBox::ActionRole);
    open->setObjectName("cmdOtworz");
    box.exec();
    if (box.clickedButton() != open) return;
    // The desktop's viewer when there is one, else our own.
    if (!(ctx_.preferOwnViewer ? false : QDesktopServices::openUrl(QUrl::fromLocalFile(file))))
        OpenPdfViewer(this, file.toStdString(), QFileInfo(file).fileName());
}

// New headers and page number, then a new preview of the report composed
// with them. Unlike the first load the preview takes both page descriptions.
// The scroll bar is laid out again: the new picture may be of another height.
void ResultsWindow::editHeaders() {
    if (ctx_.editHeaders) ctx_.editHeaders(this, ctx_.input);
    else RunFallbackHeadersDialog(this, ctx_.input, ctx_.ui);
    renderPreview(true);
}

bool ResultsWindow::writeSettings() {
    const LoadEccentricities eccentricities =
        ctx_.eccentricities ? *ctx_.eccentricities : LoadEccentricitiesOf(ctx_.results);
    const SettingsResult written = WriteSettingsFiles(ctx_.workingFolder / kKmCfgName, ctx_.programFolder / kT2CfgName,
                                                      ctx_.input, &eccentricities);
    if (!written.ok) {
        ctx_.ui.showMessage(written.message);
        return false;
    }
    if (written.charactersReplaced) ctx_.ui.showMessage({kHeaderCharactersText, MessageIcon::Warning, kCaption});
    return true;
}

void ResultsWindow::leave(ResultsWindowOutcome outcome) {
    outcome_ = outcome;
    leaving_ = true;
    hide();
    done(outcome == ResultsWindowOutcome::ExitProgram ? QDialog::Accepted : QDialog::Rejected);
}

// Back to the main window even when the settings could not be written: the
// design stays in memory and the main window's Exit writes it again.
void ResultsWindow::backCommand() {
    writeSettings();
    leave(ResultsWindowOutcome::BackToMainWindow);
}

// The next run starts its report one page further on. Ending the program
// after a failed write would lose the design, so the user is asked first.
void ResultsWindow::exitCommand() {
    const std::int16_t page = ctx_.input.firstPageNumber;
    if (page < std::numeric_limits<std::int16_t>::max())
        ctx_.input.firstPageNumber = static_cast<std::int16_t>(page + 1);
    if (!writeSettings() && !ctx_.ui.askOkCancel({kSettingsNotSavedQuestion, MessageIcon::Question, kCaption})) {
        ctx_.input.firstPageNumber = page;
        return;
    }
    leave(ResultsWindowOutcome::ExitProgram);
}

void ResultsWindow::reject() {
    if (leaving_) {
        QDialog::reject();
        return;
    }
    backCommand();
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    if (!leaving_) {
        event->ignore();
        backCommand();
        return;
    }
    QDialog::closeEvent(event);
}

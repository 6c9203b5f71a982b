#include "printengine/devices/QtDeviceFactory.h"

#include "printengine/devices/MetafileDevices.h"
#include "printengine/devices/PainterDevices.h"
#include "printengine/devices/QtBitmapReader.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

std::unique_ptr<folior::Device> QtDeviceFactory::create(const folior::OutputRequest& request) {
    switch (request.kind) {
    case folior::OutputKind::MetafileFiles: return std::make_unique<MetafileFileDevice>(request.outputName);
    case folior::OutputKind::Clipboard: return std::make_unique<ClipboardDevice>();
    case folior::OutputKind::Pdf:
        return std::make_unique<PdfDevice>(request.outputName, request.orientation, request.documentName,
                                           PdfDevice::Info{request.pdfTitle, request.pdfAuthor, request.pdfSubject});
    case folior::OutputKind::Printer: break;
    }
    return std::make_unique<PrinterDevice>(request.noDialog, request.orientation, request.duplexMode,
                                           request.documentName);
}

std::optional<std::string> QtDeviceFactory::askSaveFileName(const std::string& initialName) {
    if (!interactive_) return std::nullopt;
    QFileDialog dialog(nullptr, QStringLiteral("DRUKUJ"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("Emf Files (*.emf)"), QStringLiteral("All  Files (*.*)")});
    dialog.selectNameFilter(QStringLiteral("Emf Files (*.emf)"));
    dialog.setDefaultSuffix(QStringLiteral("emf"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The name field starts empty; the suggestion only picks the folder.
    if (!initialName.empty()) dialog.setDirectory(QFileInfo(QString::fromStdString(initialName)).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

void QtDeviceFactory::showMessage(const std::string& text, const std::string& caption) {
    if (!interactive_) {
        std::fprintf(stderr, "Folior: %s: %s\n", caption.c_str(), text.c_str());
        std::fflush(stderr);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.exec();
}

folior::BitmapStatus QtDeviceFactory::readBitmap(const std::filesystem::path& file, folior::BitmapFile& out) {
    return folior::readBitmapWithQt(file, out);
}

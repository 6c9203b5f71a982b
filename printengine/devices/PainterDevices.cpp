#include "printengine/devices/PainterDevices.h"

#include "printengine/devices/PdfDocumentInfo.h"
#include "printengine/emfplayer/EmfPlayer.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace {

QPageLayout::Orientation OrientationOf(int orientation) {
    return orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The job's duplex values are the system's: 1 one-sided, 2 turned on the
// long edge, 3 on the short edge.
QPrinter::DuplexMode DuplexOf(int duplexMode) {
    if (duplexMode == 2) return QPrinter::DuplexLongSide;
    if (duplexMode == 3) return QPrinter::DuplexShortSide;
    return QPrinter::DuplexNone;
}

// What a printer context tells about itself, from the page layout: the
// markable area and where it sits on the sheet.
folior::DeviceMetrics MetricsOf(const QPageLayout& layout, int resolution, bool monochrome) {
    const QRect full = layout.fullRectPixels(resolution);
    const QRect paint = layout.paintRectPixels(resolution);
    folior::DeviceMetrics m;
    m.physicalOffsetX = paint.left() - full.left();
    m.physicalOffsetY = paint.top() - full.top();
    m.horzRes = paint.width();
    m.vertRes = paint.height();
    m.horzSizeMm = static_cast<int>(std::lround(paint.width() * 25.4 / resolution));
    m.vertSizeMm = static_cast<int>(std::lround(paint.height() * 25.4 / resolution));
    m.logPixelsX = resolution;
    m.logPixelsY = resolution;
    m.numColors = monochrome ? 2 : -1;
    return m;
}

}  // namespace

PagedPainterDevice::PagedPainterDevice() = default;
PagedPainterDevice::~PagedPainterDevice() {
    if (painter_ && painter_->isActive()) painter_->end();
}

int PagedPainterDevice::beginDocument() {
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(surface())) return -1;
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    return 1;
}

bool PagedPainterDevice::deliverPage(std::vector<std::uint8_t>&& metafile, bool last) {
    if (!painter_ || !painter_->isActive()) return false;
    const bool played = EmfPlayer::play(metafile, *painter_, EmfPlayer::Options{unicodeSymbolText()});
    if (!last && !surface()->newPage()) return false;
    return played;
}

bool PagedPainterDevice::endDocument(bool complete) {
    if (!painter_ || !painter_->isActive()) return false;
    return painter_->end() && complete;
}

PrinterDevice::PrinterDevice(bool noDialog, int orientation, int duplexMode, std::string documentName)
    : noDialog_(noDialog), orientation_(orientation), duplexMode_(duplexMode), documentName_(std::move(documentName)) {}
PrinterDevice::~PrinterDevice() = default;

int PrinterDevice::openOutput(folior::DeviceMetrics& metrics) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (noDialog_) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull() || defaultPrinter.printerName().isEmpty()) return -6;
        printer_->setPrinterName(defaultPrinter.printerName());
        if (!printer_->isValid()) return -6;
        printer_->setPageOrientation(OrientationOf(orientation_));
        if (duplexMode_ > 0 && defaultPrinter.supportedDuplexModes().size() > 1)
            printer_->setDuplex(DuplexOf(duplexMode_));
    } else {
        printer_->setPageOrientation(OrientationOf(orientation_));
        printer_->setFromTo(1, 1);
        QPrintDialog dialog(printer_.get());
        dialog.setMinMax(1, 1);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (dialog.exec() != QDialog::Accepted) return 0;
        if (!printer_->isValid()) return -2;
    }
    metrics = MetricsOf(printer_->pageLayout(), printer_->resolution(), printer_->colorMode() == QPrinter::GrayScale);
    return 1;
}

QPagedPaintDevice* PrinterDevice::surface() { return printer_.get(); }

int PrinterDevice::beginDocument() {
    printer_->setDocName(QString::fromStdString(documentName_));
    return PagedPainterDevice::beginDocument();
}

namespace {

bool EndsWithPdfMarker(const std::filesystem::path& file) {
    QFile pdf(QString::fromStdString(file.string()));
    if (!pdf.open(QIODevice::ReadOnly) || pdf.size() < 16 || !pdf.seek(pdf.size() - 16)) return false;
    return pdf.read(16).contains("%%EOF");
}

}  // namespace

PdfDevice::PdfDevice(std::string path, int orientation, std::string documentName, Info info)
    : path_(std::move(path)), info_(std::move(info)), orientation_(orientation),
      documentName_(std::move(documentName)) {}
PdfDevice::~PdfDevice() = default;

int PdfDevice::openOutput(folior::DeviceMetrics& metrics) {
    if (path_.empty()) return -2;
    file_.emplace(AtomicFileWrite::Begin(path_));
    if (!file_->ok()) return -2;
    writer_ = std::make_unique<QPdfWriter>(QString::fromStdString(file_->temporaryPath().string()));
    writer_->setResolution(kResolution);
    writer_->setTitle(QString::fromStdString(info_.title.empty() ? documentName_ : info_.title));
    writer_->setCreator(QStringLiteral("Folior"));
    const QPageLayout layout(QPageSize(QPageSize::A4), OrientationOf(orientation_), QMarginsF(0, 0, 0, 0));
    writer_->setPageLayout(layout);
    metrics = MetricsOf(writer_->pageLayout(), kResolution, false);
    return 1;
}

QPagedPaintDevice* PdfDevice::surface() { return writer_.get(); }

bool PdfDevice::endDocument(bool complete) {
    const bool ended = PagedPainterDevice::endDocument(complete);
    writer_.reset();  // closes the file
    if (!file_) return false;
    // Qt's PDF writer does not report a failed write (a full disk); a
    // complete document ends with its end-of-file marker. Author and subject
    // join the temporary file before it takes the PDF's name.
    if (!ended || !EndsWithPdfMarker(file_->temporaryPath()) ||
        (!(info_.author.empty() && info_.subject.empty()) &&
         !AppendPdfAuthorAndSubject(file_->temporaryPath(), {info_.author, info_.subject}))) {
        file_->abandon();
        return false;
    }
    return file_->commit();
}

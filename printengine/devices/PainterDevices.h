#pragma once

#include "printengine/devices/RecordingDevice.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/AtomicFile.h"

class QPainter;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

// A device whose pages go onto a paged Qt surface: every finished page's
// metafile is played onto it (EmfPlayer), so paper and PDF show exactly what
// a metafile page holds.
class PagedPainterDevice : public RecordingDevice {
public:
    ~PagedPainterDevice() override;

protected:
    PagedPainterDevice();
    // The surface; valid from a successful openOutput on.
    virtual QPagedPaintDevice* surface() = 0;
    // How the pages' metafiles are played onto the surface.
    virtual bool unicodeSymbolText() const { return false; }
    int beginDocument() override;
    bool deliverPage(std::vector<std::uint8_t>&& metafile, bool last) override;
    bool endDocument(bool complete) override;

private:
    std::unique_ptr<QPainter> painter_;
};

// The printer: the system print dialog (orientation preset, the user's choice
// counts), or, with noDialog, the default printer (result -6 when there is
// none) in the orientation asked for.
class PrinterDevice : public PagedPainterDevice {
public:
    PrinterDevice(bool noDialog, int orientation, int duplexMode, std::string documentName);
    ~PrinterDevice() override;

protected:
    int openOutput(folior::DeviceMetrics& metrics) override;
    QPagedPaintDevice* surface() override;
    int beginDocument() override;

private:
    bool noDialog_;
    int orientation_;
    int duplexMode_;
    std::string documentName_;
    std::unique_ptr<QPrinter> printer_;
};

// The printer path into a PDF file: A4 portrait (landscape when asked),
// 600 pixels per inch, the whole sheet markable (the job's margins apply).
// Text in the Symbol face is drawn as the Greek letters it shows in a face
// that maps them to Unicode, so the PDF's text layer (search, copy) holds
// σ, λ, χ where a printer or a metafile keeps the symbol font's keys.
class PdfDevice : public PagedPainterDevice {
public:
    static constexpr int kResolution = 600;
    // The document's title (empty: the document name), author and subject.
    struct Info {
        std::string title;
        std::string author;
        std::string subject;
    };
    PdfDevice(std::string path, int orientation, std::string documentName, Info info = {});
    ~PdfDevice() override;

protected:
    int openOutput(folior::DeviceMetrics& metrics) override;
    QPagedPaintDevice* surface() override;
    bool unicodeSymbolText() const override { return true; }
    // The PDF is written into a temporary file beside it and takes its name
    // only when the document is complete; the writer sets the title, author
    // and subject are added to the file.
    bool endDocument(bool complete) override;

private:
    std::string path_;
    Info info_;
    std::optional<AtomicFileWrite> file_;
    int orientation_;
    std::string documentName_;
    std::unique_ptr<QPdfWriter> writer_;
};

#pragma once

#include <QWidget>
#include <filesystem>

class QPdfDocument;
class QPdfView;

// A window of the program's own that shows a PDF file (the user's guide, an
// exported report), so that no desktop viewer is needed: all pages one below
// the other, fitted to the window's width, with zoom buttons (fit width,
// 100 %, larger, smaller) and Ctrl + wheel. Escape closes it; it deletes
// itself when closed.
//
// Object names: "PdfViewer", "pdfView", "cmdFitWidth", "cmdActualSize",
// "cmdZoomIn", "cmdZoomOut".
class PdfViewer : public QWidget {
public:
    // Loads `file`; see isLoaded().
    PdfViewer(const std::filesystem::path& file, const QString& title, QWidget* parent = nullptr);

    bool isLoaded() const { return loaded_; }
    int pageCount() const;
    QPdfView* view() const { return view_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zoomBy(double factor);

    QPdfDocument* document_ = nullptr;
    QPdfView* view_ = nullptr;
    bool loaded_ = false;
};

// Opens a viewer of `file`, shown and centred; nullptr (and no window) when
// the file is missing or is no readable PDF.
PdfViewer* OpenPdfViewer(QWidget* parent, const std::filesystem::path& file, const QString& title);

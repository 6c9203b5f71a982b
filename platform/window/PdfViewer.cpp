/*
 * Builds the PDF viewer window. The constructor loads the document, sets up a multi-page view
 * fitted to the width, a row of zoom buttons and an Escape shortcut. It also filters the view's
 * viewport for Ctrl + wheel. Zoom from the buttons and from the wheel both go through zoomBy.
 * OpenPdfViewer checks the file, deletes a viewer whose document did not load, and otherwise shows
 * and centres it.
 */
#include "platform/window/PdfViewer.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "platform/window/CentreOnScreen.h"

namespace {

// Each step multiplies or divides the zoom by 1.25, and the result is held between 0.1 and 8.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8.0;

}  // namespace

PdfViewer::PdfViewer(const std::filesystem::path& file, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName("PdfViewer");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    document_ = new QPdfDocument(this);
    // A document with no pages counts as not loaded, so OpenPdfViewer refuses it too.
    loaded_ = document_->load(QString::fromStdString(file.string())) == QPdfDocument::Error::None &&
              document_->pageCount() > 0;

    view_ = new QPdfView(this);
    view_->setObjectName("pdfView");
    view_->setDocument(document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    // Wheel events arrive at the scroll area's viewport, so the filter is installed there rather
    // than on the view.
    view_->viewport()->installEventFilter(this);

    auto* tools = new QHBoxLayout;
    const auto tool = [&](const char* name, const QString& text, const QString& tip) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        tools->addWidget(button);
        return button;
    };
    connect(tool("cmdFitWidth", "&Szerokość strony", "Dopasuj do szerokości okna"), &QPushButton::clicked, this,
            [this] { view_->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    connect(tool("cmdActualSize", "&100 %", "Rzeczywisty rozmiar"), &QPushButton::clicked, this, [this] {
        view_->setZoomMode(QPdfView::ZoomMode::Custom);
        view_->setZoomFactor(1.0);
    });
    connect(tool("cmdZoomIn", "+", "Powiększ"), &QPushButton::clicked, this, [this] { zoomBy(kZoomStep); });
    connect(tool("cmdZoomOut", "−", "Pomniejsz"), &QPushButton::clicked, this, [this] { zoomBy(1 / kZoomStep); });
    tools->addStretch();

    // A viewer is left by Escape, as users of viewers expect.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(view_, 1);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Width is at most 900 and height at least 300; for example, an available area of 1920 × 1040
    // gives 900 × 960.
    resize(std::min(900, screen.width() - 40), std::max(300, screen.height() - 80));
}

int PdfViewer::pageCount() const { return document_->pageCount(); }

void PdfViewer::zoomBy(double factor) {
    // Outside custom mode the fitted factor is not read back, and the step starts from 1.0. So the
    // first + after fit-width gives 1.25, whatever the fitted size was.
    const double current = view_->zoomMode() == QPdfView::ZoomMode::Custom ? view_->zoomFactor() : 1.0;
    view_->setZoomMode(QPdfView::ZoomMode::Custom);
    view_->setZoomFactor(std::clamp(current * factor, kMinZoom, kMaxZoom));
}

bool PdfViewer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Returning true consumes the event, so Ctrl + wheel zooms instead of scrolling, while
            // a plain wheel still scrolls.
            zoomBy(wheel->angleDelta().y() > 0 ? kZoomStep : 1 / kZoomStep);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

PdfViewer* OpenPdfViewer(QWidget* parent, const std::filesystem::path& file, const QString& title) {
    std::error_code ec;
    // Checked first, so a missing file or a folder never builds a window.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    auto* viewer = new PdfViewer(file, title, parent);
    if (!viewer->isLoaded()) {
        // Never shown, so it is deleted directly rather than through close.
        delete viewer;
        return nullptr;
    }
    viewer->show();
    // Called after show(), so the frame size used for centring is in place.
    CentreOnScreen(viewer);
    return viewer;
}

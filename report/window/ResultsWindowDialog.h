#pragma once

#include "input/Outcome.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "report/Handoff.h"
#include "report/PrintJob.h"
#include "report/window/ResultsWindow.h"

class QAction;
class QLabel;
class QScrollBar;
class QToolBar;
class UserInterface;

// The results window "KmE_Wyniki" (ShowResultsWindow runs it). 800 by 522
// pixels when it opens, white, centred, and it may be resized and maximised;
// the toolbar "tlbWyniki" on top, below it the visible area "Picture1"
// holding the page picture "Picture2", the vertical scroll bar "VScroll1" at
// the right edge and, when the page is wider than the area, the horizontal
// one "HScroll1" at the bottom.
//
// Zoom: "Szerokosc" fits the page to the area's width (the zoom it opens
// with; it follows the window's size), "Skala100" shows the page at its own
// size, Ctrl + wheel and Ctrl +/- zoom in steps. The page is drawn anew from
// the engine's metafile at the chosen scale, never stretched as a bitmap.
//
// Beside the toolbar keys of the design the window has "ZapiszPDF" after
// "ZapiszEMF": a save dialog for a PDF file, then the print rendered into it.
class ResultsWindow : public QDialog {
    Q_OBJECT
public:
    explicit ResultsWindow(ResultsContext& ctx, QWidget* parent = nullptr);

    // Loading: compose the report, have the engine render the preview, show
    // it and lay out the scroll bar. A failure is told through ctx.ui and the
    // picture area says that there is no preview and why.
    void load();

    // The toolbar's commands, as its buttons run them.
    void printReport(report::PrintMode mode);  // PrintDefault, PrintDialog or SaveMetafiles
    // "ZapiszEMF": the program's own save dialog (in the folder of the last
    // export), then saveMetafilesAs.
    void saveMetafiles();
    // The metafiles of the report, the first page under `file` and the next
    // ones named after it; when written, the folder is kept for the next
    // export and a confirmation names the files.
    void saveMetafilesAs(const QString& file);
    void savePdf();
    // savePdf after its dialog; when the file is written, its folder is kept
    // for the next export and a confirmation names it, with a button that
    // opens it.
    void savePdfAs(const QString& file);
    void editHeaders();
    void backCommand();
    void exitCommand();

    ResultsWindowOutcome outcome() const { return outcome_; }
    // The preview as shown; a null image when there is none.
    const QImage& preview() const { return preview_; }
    // The text shown in place of a missing preview; empty while a picture shows.
    QString missingPreviewText() const;
    QAction* toolbarAction(const QString& key) const;
    QScrollBar* scrollBar() const { return scroll_; }
    QScrollBar* horizontalScrollBar() const { return hscroll_; }
    // The zoom shown: the page's scale against its own size.
    double zoom() const { return zoom_; }
    void fitWidth();
    void setZoom(double scale);
    QLabel* picture() const { return picture2_; }
    // The status line under the preview: the verdict of the results summary.
    QLabel* statusLine() const { return status_; }

    void reject() override;  // Escape: "Powrot"

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    report::PrintEngine engine() const;
    Step compose();
    bool prepareEngineRun(report::PrintMode mode, bool pdf);
    void renderPreview(bool withTemplate);
    Step showPreview(bool withTemplate);
    void setPicture(const QImage& image, const QString& missingText);
    void layOut();
    void drawAtZoom();
    double fitScale() const;
    void zoomBy(double factor);
    bool writeSettings();
    void leave(ResultsWindowOutcome outcome);
    void confirmSaved(const QString& file);
    void confirmMetafilesSaved(const QString& file);
    QString exportStartFolder() const;

    ResultsContext& ctx_;
    ResultsWindowOutcome outcome_ = ResultsWindowOutcome::BackToMainWindow;
    bool leaving_ = false;
    QImage preview_;
    QToolBar* toolbar_ = nullptr;
    QWidget* picture1_ = nullptr;
    QLabel* picture2_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QScrollBar* hscroll_ = nullptr;
    std::vector<std::uint8_t> previewBytes_;  // the engine's metafile of the preview
    int naturalWidth_ = 0;                    // the page at scale 1 [px]
    bool fitToWidth_ = true;
    double zoom_ = 1.0;
    QLabel* status_ = nullptr;
};

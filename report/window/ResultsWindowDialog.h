#pragma once

#include "input/Outcome.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <optional>

#include "report/Handoff.h"
#include "report/PrintJob.h"
#include "report/window/ResultsWindow.h"

class QAction;
class QLabel;
class QScrollBar;
class QToolBar;
class UserInterface;

// The results window "KmE_Wyniki" (ShowResultsWindow runs it). Fixed 800 by
// 522 pixels, white, centred; the toolbar "tlbWyniki" on top, below it the
// visible area "Picture1" holding the page picture "Picture2", and the
// vertical scroll bar "VScroll1" at the right edge.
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
    void savePdf();
    void savePdfAs(const QString& file);  // savePdf after its dialog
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
    QLabel* picture() const { return picture2_; }
    // The status line under the preview: the verdict of the results summary.
    QLabel* statusLine() const { return status_; }

    void reject() override;  // Escape: "Powrot"

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    report::PrintEngine engine() const;
    Step compose();
    void renderPreview(bool withTemplate);
    Step showPreview(bool withTemplate);
    void setPicture(const QImage& image, const QString& missingText);
    void layOut();
    bool writeSettings();
    void leave(ResultsWindowOutcome outcome);

    ResultsContext& ctx_;
    ResultsWindowOutcome outcome_ = ResultsWindowOutcome::BackToMainWindow;
    bool leaving_ = false;
    QImage preview_;
    QToolBar* toolbar_ = nullptr;
    QWidget* picture1_ = nullptr;
    QLabel* picture2_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QLabel* status_ = nullptr;
};

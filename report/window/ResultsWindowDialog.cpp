#include "report/window/ResultsWindowDialog.h"

#include "platform/window/CentreOnScreen.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

#include "checks/ResultsSummary.h"
#include "input/DesignInput.h"
#include "input/ReportTexts.h"
#include "input/UserInterface.h"
#include "platform/ClipboardStore.h"
#include "printengine/emfplayer/EmfPlayer.h"
#include "report/Handoff.h"
#include "report/ReportSummary.h"
#include "report/window/ResultsWindowIcons.h"

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 522;
constexpr int kScrollStep = 10;
constexpr int kWheelLine = 20;  // about one line of the report's text [px]
// The scroll range reaches this far below the picture, so its last line is
// never hidden under the window's lower edge.
constexpr int kScrollReserve = 36;
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.2;
constexpr double kMaxZoom = 4.0;
constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 320;

constexpr const char* kNoPreviewText = "Brak podglądu raportu.";
constexpr const char* kDamagedPictureText =
    "Podgląd raportu nie powstał: obraz przekazany przez program Folior jest uszkodzony.";

struct ToolbarButton {
    const char* key;
    const char* tip;
};

// In the order of the toolbar.
constexpr ToolbarButton kButtons[] = {
    {"Drukuj", "Drukuj raport na domyślnej drukarce"},
    {"Drukujw", "Drukuj raport z wyborem drukarki"},
    {"ZapiszEMF", "Zapisz raport jako metapliki EMF (plik na stronę)"},
    {"ZapiszPDF", "Zapisz raport jako plik PDF"},
    {"Powrot", "Powrót do okna danych"},
    {"Naglowek", "Nagłówki i numer pierwszej strony"},
    {"Exit", "Zakończ program"},
};

// The zoom commands after the design's keys, shown by their texts.
struct ZoomButton {
    const char* key;
    const char* text;
    const char* tip;
};
constexpr ZoomButton kZoomButtons[] = {
    {"Szerokosc", "Szerokość strony", "Dopasuj stronę do szerokości okna"},
    {"Skala100", "100 %", "Strona w rzeczywistym rozmiarze"},
};

report::ReportClock ClockNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute()};
}

QString NoPreviewText(const std::string& reason) {
    QString text = QString::fromUtf8(kNoPreviewText);
    if (!reason.empty()) text += "\n\n" + QString::fromStdString(reason);
    return text;
}

// The caption is the fifth title text without its last character (the
// texts end it with a colon for the report's own use).
QString CaptionOf(const ReportTextTables& texts) {
    QString caption = QString::fromStdString(texts.titleTexts[TitleText::ChecksResults]);
    caption.chop(1);
    return caption;
}

}  // namespace

ResultsWindow::ResultsWindow(ResultsContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("KmE_Wyniki");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    setModal(true);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kWindowWidth, kWindowHeight);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    setWindowTitle(CaptionOf(ctx_.texts));
    buildToolbar();
    picture1_ = new QWidget(this);
    picture1_->setObjectName("Picture1");
    picture1_->setAutoFillBackground(true);
    picture1_->setPalette(white);
    picture1_->installEventFilter(this);
    picture2_ = new QLabel(picture1_);
    picture2_->setObjectName("Picture2");
    picture2_->setAutoFillBackground(true);
    picture2_->setPalette(white);
    picture2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture2_->installEventFilter(this);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("VScroll1");
    scroll_->setPalette(QApplication::palette(scroll_));  // not the white of the window
    scroll_->setSingleStep(kScrollStep);
    scroll_->setPageStep(kScrollStep);
    connect(scroll_, &QScrollBar::valueChanged, this,
            [this](int value) { picture2_->move(-hscroll_->value(), -value); });
    hscroll_ = new QScrollBar(Qt::Horizontal, this);
    hscroll_->setObjectName("HScroll1");
    hscroll_->setPalette(QApplication::palette(hscroll_));
    hscroll_->setSingleStep(kScrollStep);
    connect(hscroll_, &QScrollBar::valueChanged, this,
            [this](int value) { picture2_->move(-value, -scroll_->value()); });
    status_ = new QLabel(this);
    status_->setObjectName("StatusLine");
    status_->setPalette(QApplication::palette(status_));
    status_->setAutoFillBackground(true);
    status_->setContentsMargins(6, 2, 6, 2);
    status_->setFrameShape(QFrame::StyledPanel);
    const ResultsSummary summary = SummarizeResults(ctx_.input, ctx_.section, ctx_.results, &ctx_.supports);
    // A verdict naming many failing checks takes a second line.
    status_->setWordWrap(true);
    status_->setText(QString::fromStdString(report::VerdictLine(summary, ctx_.texts)));
    if (!summary.satisfied()) {
        QFont bold = status_->font();
        bold.setBold(true);
        status_->setFont(bold);
    }
    layOut();

    CentreOnScreen(this);
}

void ResultsWindow::buildToolbar() {
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("tlbWyniki");
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(24, 24));
    for (const ToolbarButton& button : kButtons) {
        const QString key = QString::fromUtf8(button.key);
        QAction* action = toolbar_->addAction(ResultsWindowIcon(key), key);
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(button.tip));
        if (key == "ZapiszPDF" || key == "Naglowek") toolbar_->addSeparator();
    }
    toolbar_->addSeparator();
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ZoomButton& button : kZoomButtons) {
        QAction* action = toolbar_->addAction(QString::fromUtf8(button.text));
        action->setObjectName(button.key);
        action->setToolTip(QString::fromUtf8(button.tip));
    }
    // Picture buttons are found by what they do, not by their key.
    for (QAction* action : toolbar_->actions())
        if (QWidget* button = toolbar_->widgetForAction(action); button && !action->isSeparator())
            button->setAccessibleName(action->toolTip());
    connect(toolbarAction("Szerokosc"), &QAction::triggered, this, &ResultsWindow::fitWidth);
    connect(toolbarAction("Skala100"), &QAction::triggered, this, [this] { setZoom(1.0); });
    // The shortcuts users of desktop programs try first.
    toolbarAction("Drukuj")->setShortcut(QKeySequence::Print);
    toolbarAction("ZapiszPDF")->setShortcut(QKeySequence::Save);
    connect(toolbarAction("Drukuj"), &QAction::triggered, this,
            [this] { printReport(report::PrintMode::PrintDefault); });
    connect(toolbarAction("Drukujw"), &QAction::triggered, this,
            [this] { printReport(report::PrintMode::PrintDialog); });
    connect(toolbarAction("ZapiszEMF"), &QAction::triggered, this, &ResultsWindow::saveMetafiles);
    connect(toolbarAction("ZapiszPDF"), &QAction::triggered, this, &ResultsWindow::savePdf);
    connect(toolbarAction("Powrot"), &QAction::triggered, this, &ResultsWindow::backCommand);
    connect(toolbarAction("Naglowek"), &QAction::triggered, this, &ResultsWindow::editHeaders);
    connect(toolbarAction("Exit"), &QAction::triggered, this, &ResultsWindow::exitCommand);
    toolbar_->setGeometry(0, 0, width(), toolbar_->sizeHint().height());
}

QAction* ResultsWindow::toolbarAction(const QString& key) const {
    for (QAction* action : toolbar_->actions())
        if (action->objectName() == key) return action;
    return nullptr;
}

QString ResultsWindow::missingPreviewText() const { return preview_.isNull() ? picture2_->text() : QString(); }

Step ResultsWindow::compose() {
    const report::ReportSources sources{ctx_.input,
                                        ctx_.section,
                                        ctx_.results,
                                        ctx_.supports,
                                        ctx_.texts,
                                        ctx_.programFolder,
                                        ctx_.clock ? *ctx_.clock : ClockNow()};
    const auto composed = report::ComposeReport(sources, ctx_.ui);
    if (!composed.ok()) return composed.passOn<Done>();
    return Done{};
}

void ResultsWindow::load() { renderPreview(false); }

// Composes the report and has the engine render it; when either fails the
// user is told and the picture area says why there is no preview.
void ResultsWindow::renderPreview(bool withTemplate) {
    setPicture(QImage(), QString());
    Step shown = compose();
    if (shown.ok()) shown = showPreview(withTemplate);
    TellStop(ctx_.ui, shown);
    if (preview_.isNull()) setPicture(QImage(), NoPreviewText(shown.stopped() ? shown.stop().message.text : ""));
    layOut();
}

Step ResultsWindow::showPreview(bool withTemplate) {
    std::optional<ClipboardStore> ownStore;
    const ClipboardStore* store = ctx_.store;
    if (!store) {
        ownStore = ClipboardStore::forCurrentUser();
        store = ownStore ? &*ownStore : nullptr;
    }
    if (!store)
        return Stop{{report::FailedActionText(report::PrintMode::Preview) +
                         ": nie można utworzyć schowka podglądu w folderze tymczasowym.",
                     MessageIcon::Error, report::kHandoffCaption}};
    const auto preview = report::RunPreview(engine(), ctx_.input.firstPageNumber, withTemplate, *store);
    if (!preview.ok()) return preview.passOn<Done>();
    // The page's own width (from the metafile's header) decides the scale
    // that fits it to the window; the page is then drawn once, at that scale.
    const QSize natural = EmfPlayer::size(preview.value());
    if (natural.isEmpty()) return Stop{{kDamagedPictureText, MessageIcon::Error, report::kHandoffCaption}};
    previewBytes_ = preview.value();
    naturalWidth_ = natural.width();
    drawAtZoom();
    if (preview_.isNull()) return Stop{{kDamagedPictureText, MessageIcon::Error, report::kHandoffCaption}};
    return Done{};
}

double ResultsWindow::fitScale() const {
    if (naturalWidth_ <= 0) return 1.0;
    // The area less the vertical bar; one pixel spare so that rounding never
    // makes the page a pixel too wide and call for the horizontal bar.
    const int area = width() - scroll_->sizeHint().width() - 1;
    return std::clamp(static_cast<double>(area) / naturalWidth_, kMinZoom, kMaxZoom);
}

void ResultsWindow::drawAtZoom() {
    if (previewBytes_.empty()) return;
    zoom_ = fitToWidth_ ? fitScale() : zoom_;
    const int top = scroll_->value(), height = std::max(1, picture2_->height());
    const double along = static_cast<double>(top) / height;
    setPicture(EmfPlayer::render(previewBytes_, zoom_), QString());
    layOut();
    // The same place of the report stays in view.
    scroll_->setValue(static_cast<int>(along * picture2_->height()));
}

void ResultsWindow::fitWidth() {
    fitToWidth_ = true;
    drawAtZoom();
}

void ResultsWindow::setZoom(double scale) {
    fitToWidth_ = false;
    zoom_ = std::clamp(scale, kMinZoom, kMaxZoom);
    drawAtZoom();
}

void ResultsWindow::zoomBy(double factor) { setZoom(zoom_ * factor); }

void ResultsWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (toolbar_) toolbar_->setGeometry(0, 0, width(), toolbar_->sizeHint().height());
    if (fitToWidth_ && !previewBytes_.empty() && std::abs(fitScale() - zoom_) > 1e-3) {
        drawAtZoom();
        return;
    }
    layOut();
}

void ResultsWindow::setPicture(const QImage& image, const QString& missingText) {
    preview_ = image;
    if (image.isNull()) previewBytes_.clear();
    scroll_->setValue(0);
    hscroll_->setValue(0);
    picture2_->move(0, 0);
    if (!image.isNull()) {
        picture2_->setWordWrap(false);
        picture2_->setMargin(0);
        picture2_->setPixmap(QPixmap::fromImage(image));
        picture2_->resize(image.size());
        return;
    }
    picture2_->clear();
    picture2_->setText(missingText);
    picture2_->setWordWrap(true);
    picture2_->setMargin(missingText.isEmpty() ? 0 : 24);
    picture2_->resize(missingText.isEmpty() ? QSize(0, 0) : picture1_->size());
}

// Picture1 fills the window below the toolbar but for the scroll bar at the
// right edge (and the horizontal one at the bottom when the page is wider);
// the scroll range covers the picture plus a reserve, and the bar is enabled
// only when the picture is taller than the visible area.
void ResultsWindow::layOut() {
    const int top = toolbar_->height();
    const int barWidth = scroll_->sizeHint().width();
    const int areaWidth = width() - barWidth;
    const int statusHeight = status_->heightForWidth(width());
    status_->setGeometry(0, this->height() - statusHeight, width(), statusHeight);
    const int pictureWidth = preview_.isNull() ? 0 : picture2_->width();
    const bool wider = pictureWidth > areaWidth;
    const int barHeight = wider ? hscroll_->sizeHint().height() : 0;
    const int height = this->height() - top - barHeight - statusHeight;
    picture1_->setGeometry(0, top, areaWidth, height);
    scroll_->setGeometry(areaWidth, top, barWidth, height);
    hscroll_->setVisible(wider);
    hscroll_->setGeometry(0, top + height, areaWidth, barHeight);
    hscroll_->setRange(0, wider ? pictureWidth - areaWidth : 0);
    hscroll_->setPageStep(std::max(kScrollStep, areaWidth - 3 * kScrollStep));
    const int pictureHeight = preview_.isNull() ? 0 : picture2_->height();
    const bool taller = pictureHeight > height;
    scroll_->setRange(0, taller ? pictureHeight - height + kScrollReserve : 0);
    scroll_->setEnabled(taller);
}

// Keys move the page too: arrows by the bar's step, page keys by the visible
// height less a line of overlap, Home and End to the ends.
void ResultsWindow::keyPressEvent(QKeyEvent* event) {
    const int page = std::max(kScrollStep, picture1_->height() - 3 * kScrollStep);
    switch (event->key()) {
    case Qt::Key_Up: scroll_->setValue(scroll_->value() - kScrollStep); break;
    case Qt::Key_Down: scroll_->setValue(scroll_->value() + kScrollStep); break;
    case Qt::Key_PageUp: scroll_->setValue(scroll_->value() - page); break;
    case Qt::Key_PageDown: scroll_->setValue(scroll_->value() + page); break;
    case Qt::Key_Home: scroll_->setValue(scroll_->minimum()); break;
    case Qt::Key_End: scroll_->setValue(scroll_->maximum()); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (!(event->modifiers() & Qt::ControlModifier)) return QDialog::keyPressEvent(event);
        zoomBy(kZoomStep);
        break;
    case Qt::Key_Minus:
        if (!(event->modifiers() & Qt::ControlModifier)) return QDialog::keyPressEvent(event);
        zoomBy(1 / kZoomStep);
        break;
    case Qt::Key_0:
        if (!(event->modifiers() & Qt::ControlModifier)) return QDialog::keyPressEvent(event);
        setZoom(1.0);
        break;
    default: QDialog::keyPressEvent(event); return;
    }
    event->accept();
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over the picture moves the scroll bar, the only way to
    // scroll; a notch moves as many lines of text as the desktop asks for
    // (the bar's own wheel handling never goes beyond its 10-pixel large change).
    if ((watched == picture1_ || watched == picture2_) && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            if (wheel->angleDelta().y() != 0) zoomBy(wheel->angleDelta().y() > 0 ? kZoomStep : 1 / kZoomStep);
            return true;
        }
        const int pixels = !wheel->pixelDelta().isNull()
                               ? wheel->pixelDelta().y()
                               : wheel->angleDelta().y() * QApplication::wheelScrollLines() * kWheelLine / 120;
        scroll_->setValue(scroll_->value() - pixels);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

report::PrintEngine ResultsWindow::engine() const {
    std::filesystem::path program = ctx_.engineProgram;
    if (program.empty()) program = report::PrintEnginePath(QCoreApplication::applicationFilePath().toStdString());
    return {program, ctx_.programFolder, std::nullopt};  // the user may be in a print dialog: no limit
}

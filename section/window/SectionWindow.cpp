/*
 * Builds the modal section dialog: a picture box that repaints the drawing from the model, value
 * labels placed from SectionWindowRows, and a tick button whose click runs confirm. The dialog can
 * be left only through confirm, which sets leaving_ before done(); until then reject() and
 * closeEvent() hold it open. The window and its picture box both keep the model by reference.
 * ShowSectionWindow opens the window only for a complete model and returns confirmed_ once exec
 * returns.
 */
#include "section/window/SectionWindow.h"

#include "platform/window/CentreOnScreen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include "section/SectionStep.h"
#include "section/window/SectionDrawing.h"

namespace {

// 8895 × 5040 twips at 15 twips a pixel.
constexpr int kWindowWidth = 593;
constexpr int kWindowHeight = 336;
constexpr int kMargin = 8;
constexpr int kLineHeight = 20;
// Values start 16 px right of the picture: with a 167 px picture, 8 + 167 + 16 = 191.
constexpr int kValueColumn = kMargin + kSectionPictureSize + 16;

// The picture box: the section drawn to scale, redrawn whenever it is exposed.
class SectionPicture : public QWidget {
public:
    SectionPicture(const SectionModel& model, QWidget* parent) : QWidget(parent), model_(model) {
        setObjectName("Picture1");
        setFixedSize(kSectionPictureSize, kSectionPictureSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawSection(painter, size(), model_);
    }

private:
    // A reference: each repaint reads the model as it is at that moment.
    const SectionModel& model_;
};

// The confirmation button carries a picture and no caption: a tick.
QIcon TickIcon() {
    // Drawn at 40 × 40, the same size the button's icon is given.
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(7, 21);
    tick.lineTo(16, 31);
    tick.lineTo(33, 9);
    p.setPen(QPen(QColor(0, 128, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return QIcon(pixmap);
}

// The decimal separator the user's locale writes; the full stop when it is
// not a single-byte character.
char LocaleDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    // Only an ASCII separator fits the char the rows take; a comma passes, and any other character
    // falls back to '.'.
    if (point.size() == 1 && point.at(0).unicode() < 0x80) return char(point.at(0).unicode());
    return '.';
}

QLabel* AddLabel(QWidget* parent, const SectionWindowRow& row, int x, int y) {
    auto* label = new QLabel(QString::fromStdString(row.text()), parent);
    label->setObjectName(QString::fromStdString(row.control));
    label->move(x, y);
    // The label is sized to its text, so a later row placed beside it (lblyssp) can use its width.
    label->adjustSize();
    return label;
}

}  // namespace

SectionWindow::SectionWindow(const SectionModel& model, UserInterface& ui, std::filesystem::path workingFolder,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model), ui_(ui),
      workingFolder_(std::move(workingFolder)) {
    setObjectName("Km2");
    setWindowTitle(QStringLiteral("Właściwości przekroju"));
    setModal(true);
    setFixedSize(kWindowWidth, kWindowHeight);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // The labels' face where it exists, else a face of the same width class.
    QFont labelFont;
    labelFont.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    labelFont.setPointSizeF(9.75);
    setFont(labelFont);

    auto* picture = new SectionPicture(model_, this);
    picture->move(kMargin, kMargin);

    // The properties beside the picture, the extreme fibres under it, then
    // fya and the two shear stiffnesses.
    int right = kMargin, below = kMargin + kSectionPictureSize + 12;
    int fibre = 0;
    for (const SectionWindowRow& row : SectionWindowRows(model_, LocaleDecimalSeparator())) {
        const std::string& c = row.control;
        // Placed on the same line as lblxssp, 16 px past its end, so lblxssp must already have
        // been added by an earlier row.
        if (c == "lblyssp") {
            const QWidget* shearCentreY = findChild<QLabel*>("lblxssp");
            AddLabel(this, row, shearCentreY->x() + shearCentreY->width() + 16, shearCentreY->y());
        } else if (c == "Label3") {
            AddLabel(this, row, kMargin, below);
            below += kLineHeight;
        } else if (c.rfind("Label2", 0) == 0) {
            AddLabel(this, row, kMargin + 8 + fibre * 140, below);
            if (++fibre == 4) below += kLineHeight + 8;
        } else if (c == "lblfya" || c == "lblWynik" || c == "lblMinsztyw") {
            QLabel* label = AddLabel(this, row, kMargin, below);
            below += kLineHeight;
            // The sheeting too soft in shear is the one refusal of OK: say so
            // in red before the user presses it.
            if (c == "lblWynik" && !(model_.sheetShearStiffness > model_.requiredShearStiffness))
                label->setStyleSheet("color: #c00000; font-weight: bold;");
        } else {
            // Every other row stacks in the value column beside the picture, from the top margin
            // down in steps of 20 px.
            AddLabel(this, row, kValueColumn, right);
            right += kLineHeight;
        }
    }

    auto* ok = new QPushButton(this);
    ok->setObjectName("cmdOK");
    ok->setIcon(TickIcon());
    ok->setIconSize(QSize(40, 40));
    ok->setFixedSize(72, 56);
    ok->setAccessibleName(QStringLiteral("OK"));
    // Bottom-right corner: x = 593 − 8 − 72 = 513, y = 336 − 8 − 56 = 272.
    ok->move(kWindowWidth - kMargin - ok->width(), kWindowHeight - kMargin - ok->height());
    // As the default button it is pressed by Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &SectionWindow::confirm);
}

void SectionWindow::confirm() {
    const Step confirmed = ConfirmAndSaveSection(model_, ui_, workingFolder_);
    // TellStop receives the step, so a refusal, which ConfirmAndSaveSection only returns, reaches
    // the user here.
    TellStop(ui_, confirmed);
    confirmed_ = confirmed.ok();
    // Set before done() so that reject() and closeEvent() stop holding the dialog back.
    leaving_ = true;
    done(confirmed_ ? Accepted : Rejected);
}

void SectionWindow::reject() {
    // Escape and other rejections reach QDialog only after confirm has set leaving_.
    if (leaving_) QDialog::reject();
}

void SectionWindow::closeEvent(QCloseEvent* event) {
    // Close requests from the title bar or window manager are ignored until confirm runs.
    if (!leaving_) event->ignore();
}

void SectionWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred after the base handling of the show event, once the window is being shown at its
    // fixed size.
    CentreOnScreen(this);
}

bool ShowSectionWindow(QWidget* parent, const SectionModel& model, UserInterface& ui,
                       const std::filesystem::path& workingFolder) {
    // An incomplete model shows no window and runs no confirmation, so no files are written.
    if (!model.isComplete()) return false;
    SectionWindow window(model, ui, workingFolder, parent);
    window.exec();
    // exec returns after done(); confirmed_ carries whether the step was accepted.
    return window.isConfirmed();
}

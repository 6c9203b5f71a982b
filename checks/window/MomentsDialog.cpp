#include "checks/window/MomentsDialog.h"

#include "platform/window/CentreOnScreen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "checks/DialogPictures.h"
#include "input/NumberText.h"
#include "platform/window/PicturePainter.h"

namespace {

constexpr int kWindowWidth = 560;
constexpr int kWindowHeight = 370;
constexpr int kBoxWidth = 80;

class MomentPicture : public QWidget {
public:
    MomentPicture(int pictureNumber, QWidget* parent) : QWidget(parent), number_(pictureNumber) {
        setObjectName("Picture1");
        setFixedSize(250, 110);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawPicture(painter, MomentDiagram(number_, {double(width()), double(height())}), rect());
        painter.setPen(Qt::gray);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    int number_;
};

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A heading with a subscript: "M", index "y1", then the unit.
QLabel* Heading(const QString& symbol, const QString& index, const QString& unit, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("%1<sub>%2</sub>&nbsp;&nbsp;&nbsp;%3").arg(symbol, index, unit), parent);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString ColourStyle(const DialogColour& c) {
    return QStringLiteral("color: rgb(%1, %2, %3);").arg(c.red).arg(c.green).arg(c.blue);
}

QLineEdit* Box(const QString& name, const std::string& text, QWidget* parent) {
    auto* box = new QLineEdit(Text(text), parent);
    box->setObjectName(name);
    box->setFixedWidth(kBoxWidth);
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

MomentsDialog::MomentsDialog(const MomentsDialogState& state, QWidget* parent, Tell tell)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), state_(state), tell_(std::move(tell)) {
    setObjectName("Km_SkrB");
    setWindowTitle(Text(state.caption));
    setModal(true);
    setFixedSize(kWindowWidth, kWindowHeight);

    auto* scheme = new QLabel(Text(state.schemeLabel), this);
    scheme->setObjectName("lblSchemat");
    auto* bracing = new QLabel(Text(state.bracingLabel), this);
    bracing->setObjectName("lblStezenia");
    auto* labels = new QVBoxLayout;
    labels->addWidget(scheme);
    labels->addWidget(bracing);
    labels->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(labels, 1);
    top->addWidget(new MomentPicture(state.pictureNumber, this));

    // The moments of every load case, one row each.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    auto* load = Heading("q", "z", "[kN/m]", this);
    load->setToolTip(Text(state.momentTooltip));
    grid->addWidget(load, 0, 1);
    const QString supportColour = ColourStyle(state.supportHeadingColour);
    const QString red = ColourStyle(DialogColour{255, 0, 0});
    const char* indices[] = {"y1", "ys", "y2"};
    for (int c = 0; c < 3; ++c) {
        QLabel* heading = Heading("M", indices[c], "[kNm]", this);
        heading->setObjectName(QStringLiteral("lblM%1").arg(indices[c]));
        heading->setStyleSheet(c == 1 ? red : supportColour);
        heading->setToolTip(Text(state.momentTooltip));
        grid->addWidget(heading, 0, 2 + c);
    }
    for (int k = 0; k < 3; ++k) {
        const MomentsDialogRow& row = state.rows[std::size_t(k)];
        auto* name = new QLabel(Text(row.label), this);
        name->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        auto* q = new QLabel(Text(row.loadText), this);
        q->setObjectName(QStringLiteral("lblQ(%1)").arg(k));
        q->setAlignment(Qt::AlignCenter);
        start_[std::size_t(k)] = Box(QStringLiteral("Text17(%1)").arg(k), row.startText, this);
        span_[std::size_t(k)] = Box(QStringLiteral("Text2(%1)").arg(k), row.spanText, this);
        end_[std::size_t(k)] = Box(QStringLiteral("Text3(%1)").arg(k), row.endText, this);
        grid->addWidget(name, k + 1, 0);
        grid->addWidget(q, k + 1, 1);
        grid->addWidget(start_[std::size_t(k)], k + 1, 2, Qt::AlignCenter);
        grid->addWidget(span_[std::size_t(k)], k + 1, 3, Qt::AlignCenter);
        grid->addWidget(end_[std::size_t(k)], k + 1, 4, Qt::AlignCenter);
        for (QWidget* w :
             {static_cast<QWidget*>(name), static_cast<QWidget*>(q), static_cast<QWidget*>(start_[std::size_t(k)]),
              static_cast<QWidget*>(span_[std::size_t(k)]), static_cast<QWidget*>(end_[std::size_t(k)])})
            w->setVisible(row.visible);
        start_[std::size_t(k)]->setVisible(row.visible && state.supportMomentBoxesVisible);
        end_[std::size_t(k)]->setVisible(row.visible && state.supportMomentBoxesVisible);
    }
    // Hidden boxes keep their row's height so the layout does not jump.
    for (int k = 0; k < 3; ++k) grid->setRowMinimumHeight(k + 1, 26);

    // The lateral moment coefficients of the free flange.
    auto* coeffs = new QGroupBox(QStringLiteral("Współczynniki sztywności bocznej pasa swobodnego"), this);
    auto* coeffRow = new QHBoxLayout(coeffs);
    auto* spanCoeff = new QLabel(QStringLiteral("B<sub>m</sub> ="), coeffs);
    coeff1_ = Box(QStringLiteral("Text1(0)"), state.coeff1Text, coeffs);
    auto* supportCoeff = new QLabel(QStringLiteral("B<sub>e</sub> ="), coeffs);
    coeff2_ = Box(QStringLiteral("Text1(1)"), state.coeff2Text, coeffs);
    coeffRow->addWidget(spanCoeff);
    coeffRow->addWidget(coeff1_);
    coeffRow->addSpacing(30);
    coeffRow->addWidget(supportCoeff);
    coeffRow->addWidget(coeff2_);
    coeffRow->addStretch();
    supportCoeff->setVisible(state.coeff2Visible);
    coeff2_->setVisible(state.coeff2Visible);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    ok->setMinimumWidth(90);
    connect(ok, &QPushButton::clicked, this, &MomentsDialog::confirm);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(coeffs, 1);
    bottom->addSpacing(12);
    bottom->addWidget(ok, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(bottom);
}

MomentsDialogState MomentsDialog::editedState() const {
    MomentsDialogState edited = state_;
    for (std::size_t k = 0; k < 3; ++k) {
        edited.rows[k].startText = start_[k]->text().toStdString();
        edited.rows[k].spanText = span_[k]->text().toStdString();
        edited.rows[k].endText = end_[k]->text().toStdString();
    }
    edited.coeff1Text = coeff1_->text().toStdString();
    edited.coeff2Text = coeff2_->text().toStdString();
    return edited;
}

void MomentsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

void MomentsDialog::confirm() {
    std::vector<QLineEdit*> boxes;
    for (std::size_t k = 0; k < 3; ++k)
        for (QLineEdit* box : {start_[k], span_[k], end_[k]}) boxes.push_back(box);
    boxes.push_back(coeff1_);
    boxes.push_back(coeff2_);
    for (QLineEdit* box : boxes) {
        if (!box->isVisibleTo(this)) continue;
        const ParsedReal parsed = ParseRealQuiet(box->text().toStdString());
        if (parsed.notice && parsed.notice->text.starts_with(kNotANumberText)) {
            if (tell_) tell_(*parsed.notice);
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return;
        }
    }
    accept();
}

void MomentsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool RunMomentsDialog(QWidget* parent, MomentsDialogState& state, MomentsDialog::Tell tell) {
    MomentsDialog dialog(state, parent, std::move(tell));
    if (dialog.exec() != QDialog::Accepted) return false;
    state = dialog.editedState();
    return true;
}

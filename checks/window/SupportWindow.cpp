#include "checks/window/SupportWindow.h"

#include "platform/window/CentreOnScreen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "checks/DialogPictures.h"
#include "platform/window/PicturePainter.h"

namespace {

constexpr int kWindowWidth = 720;
constexpr int kWindowHeight = 300;
constexpr int kBoxWidth = 80;

class BearingPicture : public QWidget {
public:
    explicit BearingPicture(QWidget* parent) : QWidget(parent) {
        setObjectName("Picture1");
        setFixedSize(200, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawPicture(painter, BearingDrawing({double(width()), double(height())}), rect());
        painter.setPen(Qt::gray);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A label whose blanks are kept as typed and whose symbol carries an index:
// the text before the index, the index, the text after it.
QLabel* IndexedLabel(const QString& before, const QString& index, const QString& after, QWidget* parent) {
    const auto kept = [](QString s) { return s.toHtmlEscaped().replace(' ', QStringLiteral("&nbsp;")); };
    auto* label = new QLabel(
        kept(before) + (index.isEmpty() ? QString() : "<sub>" + kept(index) + "</sub>") + kept(after), parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

QLineEdit* Box(const QString& name, const std::string& text, QWidget* parent) {
    auto* box = new QLineEdit(Text(text), parent);
    box->setObjectName(name);
    box->setFixedWidth(kBoxWidth);
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

SupportWindow::SupportWindow(const SupportWindowState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), state_(state) {
    setObjectName("KmE_Podpar0");
    setWindowTitle(Text(state.caption));
    setModal(true);
    setFixedSize(kWindowWidth, kWindowHeight);

    symbol_ = Box("Text6", state.symbol, this);
    auto* webHeight = new QLabel(Text(state.webHeight), this);
    webHeight->setObjectName("Label3");
    width_ = Box("Text1", state.width, this);
    endDistance_ = Box("Text5", state.endDistance, this);
    moment_ = Box("Text2", state.moment, this);
    reaction_ = Box("Text3", state.reaction, this);

    auto* form = new QGridLayout;
    form->setVerticalSpacing(8);
    const auto addRow = [&](int row, QLabel* label, QWidget* value, const QString& unit) {
        form->addWidget(label, row, 0);
        form->addWidget(value, row, 1);
        if (!unit.isEmpty()) form->addWidget(new QLabel(unit, this), row, 2);
    };
    addRow(0, new QLabel(QStringLiteral("Symbol podpory:"), this), symbol_, {});
    addRow(1, IndexedLabel("h", "w", " =", this), webHeight, {});
    addRow(2, IndexedLabel("Szerokość podpory s   =", {}, {}, this), width_, "mm");
    addRow(3, IndexedLabel("Odległość  końca elementu od skraju podpory c =", {}, {}, this), endDistance_, "mm");
    addRow(4, IndexedLabel("Moment zginający na podporze M", "y,Ed", "        =", this), moment_, "kNm");
    addRow(5, IndexedLabel("Siła skupiona (reakcja)  F", "Ed", "     =", this), reaction_, "kN");
    form->setColumnStretch(3, 1);
    form->setRowStretch(6, 1);

    auto* next = new QPushButton(QStringLiteral("Dalej"), this);
    next->setObjectName("cmdDalej");
    next->setToolTip(QStringLiteral("Sprawdź nośność środnika na tej podporze"));
    next->setDefault(true);
    auto* skip = new QPushButton(QStringLiteral("Pomiń"), this);
    skip->setObjectName("cmdPomin");
    skip->setToolTip(QStringLiteral("Nie sprawdzaj tej podpory"));
    auto* exit = new QPushButton(QStringLiteral("Przerwij"), this);
    exit->setObjectName("cmdExit");
    exit->setToolTip(QStringLiteral("Przerwij obliczenia"));
    connect(next, &QPushButton::clicked, this, [this] { finish(SupportWindowAnswer::Next); });
    connect(skip, &QPushButton::clicked, this, [this] { finish(SupportWindowAnswer::Skip); });
    connect(exit, &QPushButton::clicked, this, [this] { finish(SupportWindowAnswer::Exit); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {next, skip, exit}) {
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }

    auto* right = new QVBoxLayout;
    right->addLayout(form, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new BearingPicture(this), 0, Qt::AlignTop);
    layout->addSpacing(12);
    layout->addLayout(right, 1);
    width_->setFocus();  // the symbol is rarely changed; the widths usually are
}

SupportWindowState SupportWindow::editedState() const {
    SupportWindowState edited = state_;
    edited.symbol = symbol_->text().toStdString();
    edited.width = width_->text().toStdString();
    edited.endDistance = endDistance_->text().toStdString();
    edited.moment = moment_->text().toStdString();
    edited.reaction = reaction_->text().toStdString();
    return edited;
}

void SupportWindow::finish(SupportWindowAnswer answer) {
    answer_ = answer;
    done(answer == SupportWindowAnswer::Next ? Accepted : Rejected);
}

void SupportWindow::reject() { finish(SupportWindowAnswer::Exit); }

void SupportWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

SupportWindowAnswer RunSupportWindowDialog(QWidget* parent, SupportWindowState& state) {
    SupportWindow window(state, parent);
    window.exec();
    state = window.editedState();
    return window.answer();
}

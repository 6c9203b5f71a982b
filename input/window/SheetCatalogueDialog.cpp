#include "input/window/SheetCatalogueDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "input/DesignInput.h"
#include "platform/window/CentreOnScreen.h"

SheetCatalogueDialog::SheetCatalogueDialog(SheetCatalogueChoice& choice, DesignInput& input, UserInterface& ui,
                                           const NumberLocale& locale, QWidget* parent)
    : QDialog(parent), choice_(choice), input_(input), ui_(ui), locale_(locale) {
    setObjectName("Ordu_Katbla2");
    setWindowTitle(QString::fromUtf8(kSheetCatalogueCaption));
    setModal(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    auto* warning = new QLabel(QString::fromUtf8(kSheetCatalogueWarning), this);
    warning->setObjectName("Label3");
    warning->setWordWrap(true);
    warning->setStyleSheet("color: red;");
    layout->addWidget(warning);
    auto* count = new QLabel(QString::fromStdString(choice.countText()), this);
    count->setObjectName("Label2");
    layout->addWidget(count);
    list_ = new QComboBox(this);
    list_->setObjectName("cmbBlasymb");
    for (const auto& name : choice.designations()) list_->addItem(QString::fromStdString(name));
    list_->setCurrentIndex(choice.selected);
    auto* show = new QPushButton("Pokaż", this);
    show->setObjectName("cmdPokaz");
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(list_, 1);
    listRow->addWidget(show);
    layout->addLayout(listRow);

    boxes_ = new QWidget(this);
    auto* grid = new QGridLayout(boxes_);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto addBox = [&](int row, const char* name, const char* label) {
        auto* box = new QLineEdit(boxes_);
        box->setObjectName(name);
        grid->addWidget(new QLabel(QString::fromUtf8(label), boxes_), row, 0);
        grid->addWidget(box, row, 1);
        return box;
    };
    rib_ = addBox(0, "Text1(0)", "Wysokość  fałdy h [mm]");
    thickness_ = addBox(1, "Text1(4)", "Grubość  blachy   t [mm]");
    inertia_ = addBox(2, "Text1(7)", "Moment bezwładności blachy  [cm4/m]");
    layout->addWidget(boxes_);

    accept_ = new QPushButton("Akceptuj", this);
    accept_->setObjectName("cmdAkcept");
    auto* cancel = new QPushButton("Anuluj", this);
    cancel->setObjectName("cmdAnuluj");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(accept_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(list_, &QComboBox::currentIndexChanged, this, [this](int index) { choice_.selected = index; });
    connect(show, &QPushButton::clicked, this, &SheetCatalogueDialog::showRecord);
    connect(accept_, &QPushButton::clicked, this, &SheetCatalogueDialog::acceptRecord);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    updateBoxes();
    setFixedWidth(430);
}

void SheetCatalogueDialog::updateBoxes() {
    boxes_->setVisible(choice_.boxesVisible());
    accept_->setEnabled(choice_.acceptEnabled());
    rib_->setText(QString::fromStdString(choice_.ribHeightText));
    thickness_->setText(QString::fromStdString(choice_.thicknessText));
    inertia_->setText(QString::fromStdString(choice_.inertiaText));
    adjustSize();
}

void SheetCatalogueDialog::showRecord() {
    choice_.selected = list_->currentIndex();
    TellStop(ui_, choice_.show(locale_));
    updateBoxes();
}

void SheetCatalogueDialog::acceptRecord() {
    choice_.ribHeightText = rib_->text().toStdString();
    choice_.thicknessText = thickness_->text().toStdString();
    choice_.inertiaText = inertia_->text().toStdString();
    if (choice_.accept(input_, ui_, locale_)) accept();
}

void SheetCatalogueDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

bool RunSheetCatalogueDialog(QWidget* parent, const std::filesystem::path& programFolder, DesignInput& input,
                             UserInterface& ui, const NumberLocale& locale) {
    SheetCatalogueChoice choice;
    if (const Step opened = choice.open(programFolder, input.sheetCatalogue); !opened.ok()) {
        TellStop(ui, opened);
        return false;
    }
    SheetCatalogueDialog dialog(choice, input, ui, locale, parent);
    return dialog.exec() == QDialog::Accepted;
}

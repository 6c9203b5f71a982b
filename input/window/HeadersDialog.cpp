#include "input/window/HeadersDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "input/DesignInput.h"
#include "input/HeaderFit.h"
#include "input/LoadReading.h"
#include "input/NumberText.h"
#include "input/UserInterface.h"
#include "input/window/HeaderCounter.h"
#include "input/window/MainWindowPictures.h"
#include "platform/window/CentreOnScreen.h"

HeadersDialog::HeadersDialog(DesignInput& input, UserInterface& ui, const NumberLocale& locale, QWidget* parent)
    : QDialog(parent), input_(input), ui_(ui), separator_(locale.decimalSeparator) {
    setObjectName("Rav_Tytul");
    setWindowTitle("Ordu: Nagłówki");
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    page_ = new QLineEdit(QString::number(input.firstPageNumber), this);
    page_->setObjectName("Text2");
    page_->setMaximumWidth(70);
    header1_ = new QLineEdit(QString::fromStdString(input.header1), this);
    header1_->setObjectName("Text1(0)");
    header2_ = new QLineEdit(QString::fromStdString(input.header2), this);
    header2_->setObjectName("Text1(1)");
    header1_->setMinimumWidth(360);
    auto* clear1 = new QPushButton("Usuń", this);
    clear1->setObjectName("Command2");
    clear1->setAutoDefault(false);
    auto* clear2 = new QPushButton("Usuń", this);
    clear2->setObjectName("Command3");
    clear2->setAutoDefault(false);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);

    grid->addWidget(new QLabel("Numer strony", this), 0, 0);
    grid->addWidget(page_, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel("Nagłówek 1:", this), 1, 0);
    grid->addWidget(header1_, 1, 1);
    grid->addWidget(AddHeaderCounter(header1_, 1), 1, 3);
    grid->addWidget(clear1, 1, 2);
    grid->addWidget(new QLabel("Nagłówek 2:", this), 2, 0);
    grid->addWidget(header2_, 2, 1);
    grid->addWidget(AddHeaderCounter(header2_, 2), 2, 3);
    grid->addWidget(clear2, 2, 2);
    grid->addWidget(ok, 3, 2);

    connect(clear1, &QPushButton::clicked, header1_, &QLineEdit::clear);
    connect(clear2, &QPushButton::clicked, header2_, &QLineEdit::clear);
    connect(ok, &QPushButton::clicked, this, &HeadersDialog::confirm);
    setFixedSize(sizeHint());
}

void HeadersDialog::confirm() {
    const IntegerConversion page =
        ConvertInteger16(page_->text().toStdString(), "Numer strony", NumberLocale{separator_});
    input_.header1 = header1_->text().toStdString();
    input_.header2 = header2_->text().toStdString();
    // The report is composed as soon as the dialog closes: a header that
    // will not fit is told first (it is still taken).
    headerfit::TellHeadersThatDoNotFit(input_.header1, input_.header2, ui_);
    if (!page.ok) {
        ui_.showMessage(page.message);
        return;
    }
    input_.firstPageNumber = page.value;
    accept();
}

void HeadersDialog::reject() {}

void HeadersDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

void RunHeadersDialog(QWidget* parent, DesignInput& input, UserInterface& ui, const NumberLocale& locale) {
    HeadersDialog dialog(input, ui, locale, parent);
    dialog.exec();
}

namespace {

class BucklingLengthNotice : public QDialog {
public:
    explicit BucklingLengthNotice(QWidget* parent) : QDialog(parent) {
        setObjectName("KmE_mi");
        setWindowTitle("Kalmo E");
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        auto* picture = new QLabel(this);
        picture->setObjectName("Picture1");
        picture->setPixmap(BucklingLengthPicture(QSize(600, 260)));
        layout->addWidget(picture);
        auto* back = new QPushButton("Powrót", this);
        back->setObjectName("cmdWroc");
        back->setDefault(true);
        layout->addWidget(back, 0, Qt::AlignRight);
        connect(back, &QPushButton::clicked, this, &QDialog::accept);
        setFixedSize(sizeHint());
    }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        CentreOnScreen(this);
    }
};

}  // namespace

void RunBucklingLengthNotice(QWidget* parent) {
    BucklingLengthNotice notice(parent);
    notice.exec();
}

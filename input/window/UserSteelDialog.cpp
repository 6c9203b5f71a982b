#include "input/window/UserSteelDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/window/CentreOnScreen.h"

UserSteelDialog::UserSteelDialog(UserSteel& steel, QWidget* parent) : QDialog(parent), steel_(steel) {
    setObjectName("GM8");
    setWindowTitle(QString::fromUtf8(kUserSteelCaption));
    setModal(true);
    auto* grid = new QGridLayout(this);
    name_ = new QLineEdit(QString::fromStdString(steel.name), this);
    name_->setObjectName("Text1");
    fyb_ = new QLineEdit(QString::fromStdString(steel.fybText), this);
    fyb_->setObjectName("Text2(0)");
    fyb_->setToolTip("fyb<fu");
    fu_ = new QLineEdit(QString::fromStdString(steel.fuText), this);
    fu_->setObjectName("Text2(1)");
    fu_->setToolTip("fd<Re<Rm");
    for (QLineEdit* box : {fyb_, fu_}) box->installEventFilter(this);

    grid->addWidget(new QLabel("Nazwa materiału", this), 0, 0);
    grid->addWidget(name_, 0, 1, 1, 2);
    grid->addWidget(new QLabel("f<sub>yb</sub>", this), 1, 0);
    grid->addWidget(fyb_, 1, 1);
    grid->addWidget(new QLabel("N/mm²", this), 1, 2);
    grid->addWidget(new QLabel("f<sub>u</sub>", this), 2, 0);
    grid->addWidget(fu_, 2, 1);
    grid->addWidget(new QLabel("N/mm²", this), 2, 2);

    auto* save = new QPushButton("Zapisz", this);
    save->setObjectName("cmdZapisz");
    save->setAutoDefault(false);
    auto* ok = new QPushButton("Dalej", this);
    ok->setObjectName("cmdOK");
    ok->setToolTip("Kontynuacja..");
    ok->setDefault(true);
    grid->addWidget(save, 3, 0);
    grid->addWidget(ok, 3, 2);

    connect(save, &QPushButton::clicked, this, [this] {
        takeFields();
        if (steel_.save) steel_.save(steel_);
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        takeFields();
        if (!steel_.proceed || steel_.proceed(steel_)) accept();
    });
    setFixedSize(sizeHint());
}

void UserSteelDialog::takeFields() {
    steel_.name = name_->text().toStdString();
    steel_.fybText = fyb_->text().toStdString();
    steel_.fuText = fu_->text().toStdString();
}

void UserSteelDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
    name_->setFocus();
}

bool UserSteelDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys without a character (arrows, Home, ...) are editing keys.
        const char32_t typed = text.isEmpty() ? U'\0' : text.toUcs4().value(0);
        if (!text.isEmpty() && !IsUserSteelNumberKey(typed)) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool RunUserSteelDialog(QWidget* parent, UserSteel& steel) {
    UserSteelDialog dialog(steel, parent);
    return dialog.exec() == QDialog::Accepted;
}

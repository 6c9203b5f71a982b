#include "input/window/QtUserInterface.h"

#include <QApplication>
#include <QMessageBox>

#include "input/window/UserSteelDialog.h"

namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString TextOf(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

QString CaptionOf(const std::string& caption) {
    return caption.empty() ? QApplication::applicationName() : QString::fromStdString(caption);
}

}  // namespace

void QtUserInterface::showMessage(const Message& message) {
    QMessageBox box(IconOf(message.icon), CaptionOf(message.caption), TextOf(message.text), QMessageBox::Ok, parent_);
    box.exec();
}

bool QtUserInterface::askOkCancel(const Message& question) {
    QMessageBox box(IconOf(question.icon), CaptionOf(question.caption), TextOf(question.text),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

bool QtUserInterface::editMoments(MomentsDialogState& state) {
    if (momentsDialog) return momentsDialog(parent_, state);
    return true;
}

SupportWindowAnswer QtUserInterface::runSupportWindow(SupportWindowState& state) {
    if (supportWindow) return supportWindow(parent_, state);
    return SupportWindowAnswer::Next;
}

bool QtUserInterface::editUserSteel(UserSteel& steel) { return RunUserSteelDialog(parent_, steel); }

#include "input/window/QtUserInterface.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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

// A message box sizes itself by its text; a short text under a long caption
// would cut the caption ("Przekroczo... elementu"). Room for the caption and
// the title bar's buttons keeps it whole.
void KeepCaptionWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    constexpr int kTitleBarReserve = 140;  // icon and buttons of the title bar [px]
    const int width = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle()) +
                      kTitleBarReserve;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

void QtUserInterface::showMessage(const Message& message) {
    QMessageBox box(IconOf(message.icon), CaptionOf(message.caption), TextOf(message.text), QMessageBox::Ok, parent_);
    KeepCaptionWhole(box);
    box.exec();
}

bool QtUserInterface::askOkCancel(const Message& question) {
    QMessageBox box(IconOf(question.icon), CaptionOf(question.caption), TextOf(question.text),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Ok);
    KeepCaptionWhole(box);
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

#include "input/window/KeyboardAccess.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextDocumentFragment>

namespace {

void FitRadioFocus(QRadioButton* button) {
    // ClickFocus keeps the button reachable by mouse and by the arrow keys
    // (which move between auto-exclusive buttons whatever their policy).
    button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// A group with no checked button keeps every button reachable by Tab.
void FitGroupFocus(QRadioButton* any) {
    QWidget* parent = any->parentWidget();
    if (!parent) return;
    const auto buttons = parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    bool checked = false;
    for (QRadioButton* b : buttons) checked = checked || b->isChecked();
    for (QRadioButton* b : buttons) {
        if (checked) {
            FitRadioFocus(b);
        } else {
            b->setFocusPolicy(Qt::StrongFocus);
        }
    }
}

class AltLetterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            if ((mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ShiftModifier)) && !key->text().isEmpty() &&
                key->text().at(0).isPrint())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void KeepRadioFocusOnChecked(QWidget* root) {
    for (QRadioButton* button : root->findChildren<QRadioButton*>()) {
        FitGroupFocus(button);
        QObject::connect(button, &QRadioButton::toggled, button, [button] { FitGroupFocus(button); });
    }
}

void IgnoreAltLettersInBoxes(QWidget* root) {
    auto* filter = new AltLetterFilter(root);
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) edit->installEventFilter(filter);
}

void WatchUserEdits(QWidget* root, const std::function<bool(const QWidget&)>& ignored,
                    const std::function<void()>& edited) {
    for (QLineEdit* edit : root->findChildren<QLineEdit*>())
        if (!ignored(*edit)) QObject::connect(edit, &QLineEdit::textEdited, root, [edited] { edited(); });
    for (QComboBox* list : root->findChildren<QComboBox*>())
        if (!ignored(*list)) QObject::connect(list, &QComboBox::activated, root, [edited] { edited(); });
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) && !ignored(*button))
            QObject::connect(button, &QAbstractButton::clicked, root, [edited] { edited(); });
}

void NameBoxesByTheirLabels(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        QWidget* box = label->buddy();
        if (!box) continue;
        QString name = label->textFormat() == Qt::PlainText
                           ? label->text()
                           : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        name.remove(QChar('&'));
        box->setAccessibleName(name.trimmed());
    }
}

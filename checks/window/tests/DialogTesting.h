#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <deque>
#include <string>

#include <gtest/gtest.h>

#include "checks/window/MomentsDialog.h"
#include "checks/window/SupportWindow.h"
#include "testing/RecordingUserInterface.h"
#include "testing/window/WidgetTesting.h"

// Helpers of the dialog tests: act on a modal dialog while its exec() runs,
// and a user interface that shows the real dialogs with a scripted user.
namespace dialogtest {

using widgettest::Click;
using widgettest::Find;
using widgettest::LabelText;
using widgettest::OnNextModal;
using widgettest::SaveScreenshot;
using widgettest::UserAction;

inline std::string BoxText(QWidget& parent, const char* name) {
    return Find<QLineEdit>(parent, name).text().toStdString();
}
inline void Type(QWidget& parent, const char* name, const char* text) {
    Find<QLineEdit>(parent, name).setText(QString::fromUtf8(text));
}

// The moments dialog and the support window shown for real; each opening
// is answered by the next scripted user action (a failure when none is left).
class ScriptedUserInterface : public RecordingUserInterface {
public:
    std::deque<UserAction> script;

    bool editMoments(MomentsDialogState& state) override {
        ++momentsDialogCalls;
        ScheduleNext();
        return RunMomentsDialog(nullptr, state, [this](const Message& notice) { showMessage(notice); });
    }
    SupportWindowAnswer runSupportWindow(SupportWindowState& state) override {
        ++supportWindowCalls;
        ScheduleNext();
        return RunSupportWindowDialog(nullptr, state);
    }

private:
    void ScheduleNext() {
        if (script.empty()) {
            ADD_FAILURE() << "a dialog opened that the test did not expect";
            OnNextModal([](QDialog& d) { d.reject(); });
            return;
        }
        OnNextModal(script.front());
        script.pop_front();
    }
};

}  // namespace dialogtest

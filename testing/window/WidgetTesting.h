#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

// Helpers of the window tests: act on a modal window while its exec() runs,
// find its controls by name, keep a screenshot.
namespace widgettest {

// The one application of a window test binary, made on first use; one that
// another part of the binary made already is taken as it is.
inline QApplication& App() {
    static int argc = 1;
    static char name[] = "ordu_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app =
        QApplication::instance() ? static_cast<QApplication*>(QApplication::instance()) : new QApplication(argc, argv);
    return *app;
}

using UserAction = std::function<void(QDialog&)>;

// Runs `act` on the modal dialog as soon as one is shown.
inline void OnNextModal(UserAction act, int attempts = 500) {
    QTimer::singleShot(1, [act, attempts] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) return act(*dialog);
        if (attempts > 0) return OnNextModal(act, attempts - 1);
        ADD_FAILURE() << "no modal dialog was shown";
    });
}

// The control of that name; a missing control ends the test run with its name.
template <class W> W& Find(QWidget& parent, const char* name) {
    W* w = parent.findChild<W*>(QString::fromUtf8(name));
    if (!w) throw std::runtime_error(std::string("no control ") + name);
    return *w;
}

inline std::string LabelText(QWidget& parent, const char* name) {
    return Find<QLabel>(parent, name).text().toStdString();
}
inline void Click(QWidget& parent, const char* name) { Find<QPushButton>(parent, name).click(); }

// Saves the grab of a widget as <name>.png into the folder named by the
// environment variable ORDU_SCREENSHOT_DIR, when it is set.
inline void SaveScreenshot(QWidget& widget, const char* name) {
    const char* folder = std::getenv("ORDU_SCREENSHOT_DIR");
    if (!folder || !*folder) return;
    widget.grab().save(QString::fromUtf8(folder) + "/" + QString::fromUtf8(name) + ".png");
}

}  // namespace widgettest

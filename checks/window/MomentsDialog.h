#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "checks/SchemesDialog.h"

class QLineEdit;
class QWidget;

// The dialog "Momenty zginające i współczynniki sztywności bocznej pasa": the
// load and the three moments of every load case, the scheme and bracing
// labels, the moment diagram of the scheme, and the two lateral moment
// coefficients of the free flange. It shows the texts of a
// MomentsDialogState, lets the user edit the boxes, and hands the texts back
// exactly as typed; the core parses them (AcceptMomentsDialog).
//
// Object names: rows k = 1..3 "Label1(k-1)" (row label), "lblQ(k-1)" (load),
// boxes "Text17(k-1)", "Text2(k-1)", "Text3(k-1)"; coefficient boxes
// "Text1(0)", "Text1(1)"; "lblSchemat", "lblStezenia", "Picture1", "cmdOK".
class MomentsDialog : public QDialog {
    Q_OBJECT
public:
    // `tell` shows the number parser's notice for a box that holds no number
    // while the dialog stays open (nothing is told without it).
    using Tell = std::function<void(const Message&)>;
    explicit MomentsDialog(const MomentsDialogState& state, QWidget* parent = nullptr, Tell tell = {});

    // The state it was opened with, the box texts replaced by what the boxes
    // hold now.
    MomentsDialogState editedState() const;

    // OK: a shown box whose text is not a number is told, focused and
    // selected, and the dialog stays open; otherwise it closes accepted.
    void confirm();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape does nothing: the dialog has no cancel button, and a stray
    // Escape must not throw the computation away.
    void keyPressEvent(QKeyEvent* event) override;

private:
    MomentsDialogState state_;
    Tell tell_;
    std::array<QLineEdit*, 3> start_{}, span_{}, end_{};  // Text17, Text2, Text3
    QLineEdit* coeff1_ = nullptr;                         // Text1(0)
    QLineEdit* coeff2_ = nullptr;                         // Text1(1)
};

// Shows the dialog modally, centred on the screen. OK (once every shown box
// holds a number): the state's box texts become what the user typed and the
// answer is true. Closing the window by its title bar cancels the
// computation: false, state unchanged. Escape is ignored.
bool RunMomentsDialog(QWidget* parent, MomentsDialogState& state, MomentsDialog::Tell tell = {});

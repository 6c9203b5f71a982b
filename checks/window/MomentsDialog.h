#pragma once

#include <QDialog>
#include <array>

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
    explicit MomentsDialog(const MomentsDialogState& state, QWidget* parent = nullptr);

    // The state it was opened with, the box texts replaced by what the boxes
    // hold now.
    MomentsDialogState editedState() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    MomentsDialogState state_;
    std::array<QLineEdit*, 3> start_{}, span_{}, end_{};  // Text17, Text2, Text3
    QLineEdit* coeff1_ = nullptr;                         // Text1(0)
    QLineEdit* coeff2_ = nullptr;                         // Text1(1)
};

// Shows the dialog modally, centred on the screen. OK: the state's box texts
// become what the user typed and the answer is true. Closing the window
// (Escape or the title bar) cancels the computation: false, state unchanged.
bool RunMomentsDialog(QWidget* parent, MomentsDialogState& state);

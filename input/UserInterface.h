#pragma once

#include <string>

// The one channel through which the core asks and tells the user: notices,
// OK/Cancel questions and the modal steps. The Qt windows implement it with
// message boxes and dialogs; the batch runner and the tests implement it
// without windows. No widget ever enters the core. How a step ended is not
// learnt here: steps return it as a value (Outcome.h), and the shell tells a
// stop once.

enum class MessageIcon { None, Information, Warning, Error, Question };

// A message is data: text, icon and caption travel together so that a test can
// assert exactly what the user was told. Texts are UTF-8; a line break inside a
// text is written as it is shown ("\r" or "\n" as the message requires).
struct Message {
    std::string text;
    MessageIcon icon = MessageIcon::None;
    std::string caption;

    friend bool operator==(const Message&, const Message&) = default;
};

// The modal steps carry records owned by their subsystems; the interface only
// passes them through, so it forward-declares them.
struct MomentsDialogState;  // checks/: the design moments shown for confirmation
struct SupportWindowState;  // checks/: one support of the web-crippling check
struct UserSteel;           // input/: the user-defined steel grade

enum class SupportWindowAnswer { Next, Skip, Exit };

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A modal message box with an OK button: a notice while a step goes on,
    // or a stop the shell tells (Tell in Outcome.h).
    virtual void showMessage(const Message& message) = 0;

    // A modal OK/Cancel question; true when the user chose OK.
    virtual bool askOkCancel(const Message& question) = 0;

    // The moments dialog: the state holds the texts of its boxes; the user may
    // edit them. Returns false when the user cancelled the computation.
    virtual bool editMoments(MomentsDialogState& state) = 0;

    // The support window for one support; the state holds the texts of its
    // boxes. The core validates and computes after a Next answer; when its
    // validation refuses the data it calls this again with the same state.
    virtual SupportWindowAnswer runSupportWindow(SupportWindowState& state) = 0;

    // The user-steel dialog; returns false when the user cancelled.
    virtual bool editUserSteel(UserSteel& steel) = 0;
};

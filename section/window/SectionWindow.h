#pragma once

#include <QDialog>
#include <filesystem>

class QLabel;
class QPushButton;
class QWidget;
class UserInterface;
struct SectionModel;

// The section window "Właściwości przekroju": the gross-section values of a
// completed section step and the drawing of the section, confirmed with its
// only button. It computes nothing itself: the rows come from
// SectionWindowRows (with the decimal separator of the user's locale), the
// picture from DrawSection, and the confirmation is ConfirmAndSaveSection.
//
// Fixed 593 × 336 pixels (8895 × 5040 twips), white, modal, centred on the
// screen; no close button, and Escape does nothing: the user leaves only by
// confirming (cmdOK).
class SectionWindow : public QDialog {
    Q_OBJECT
public:
    // The model must outlive the window; the ui receives the confirmation's
    // messages; the trace files and the section bitmap go to workingFolder.
    SectionWindow(const SectionModel& model, UserInterface& ui, std::filesystem::path workingFolder,
                  QWidget* parent = nullptr);

    // True after cmdOK confirmed the section (S > S_req): the Compute command
    // may be enabled. False before cmdOK and after a refusal.
    bool isConfirmed() const { return confirmed_; }

    void reject() override;  // Escape and the window manager: ignored

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void confirm();

    const SectionModel& model_;
    UserInterface& ui_;
    std::filesystem::path workingFolder_;
    bool confirmed_ = false;
    bool leaving_ = false;
};

// Shows the window modally for a completed section step (the model's status
// Completed; otherwise nothing is shown and false is returned) and returns
// whether the user's confirmation was accepted: true = the section is
// confirmed, "Kmrysrob.bmp" is saved and the Compute command may be enabled;
// false = "Za mała sztywnośc tarczy!" was shown and Compute stays disabled.
bool ShowSectionWindow(QWidget* parent, const SectionModel& model, UserInterface& ui,
                       const std::filesystem::path& workingFolder);

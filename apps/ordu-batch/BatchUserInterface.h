#pragma once

#include <cstdio>
#include <string>

#include "checks/WebCrippling.h"
#include "input/UserInterface.h"

// The batch runner's user: every message and question goes to stderr with its
// exact text and caption; questions take their default answer (OK) and the
// modal steps are confirmed unchanged, exactly as a user who presses Enter in
// every dialog. A support window whose stored data the core refuses cannot
// be corrected here: when the refusal says the support has no bearing the
// support is skipped (as a user would), otherwise the run is stopped rather
// than leaving a support unchecked without a word.
class BatchUserInterface : public UserInterface {
public:
    explicit BatchUserInterface(std::FILE* out = stderr) : out_(out) {}

    void showMessage(const Message& message) override { print("message", message); }

    bool askOkCancel(const Message& question) override {
        print("question (answered OK)", question);
        return true;
    }

    bool editMoments(MomentsDialogState&) override { return true; }
    SupportWindowAnswer runSupportWindow(SupportWindowState& state) override {
        if (!state.refusal) return SupportWindowAnswer::Next;
        if (*state.refusal == SupportRefusal::NoBearing) {
            note("support " + state.symbol + " (check " + std::to_string(state.checkNumber) +
                 ") has no bearing: skipped, not checked");
            return SupportWindowAnswer::Skip;
        }
        note("support " + state.symbol + " (check " + std::to_string(state.checkNumber) +
             "): the stored support data were refused; correct them in the program and run again");
        return SupportWindowAnswer::Exit;
    }
    bool editUserSteel(UserSteel&) override { return true; }

    static const char* iconName(MessageIcon icon) {
        switch (icon) {
        case MessageIcon::Information: return "information";
        case MessageIcon::Warning: return "warning";
        case MessageIcon::Error: return "error";
        case MessageIcon::Question: return "question";
        case MessageIcon::None: break;
        }
        return "no icon";
    }

private:
    void note(const std::string& text) {
        std::fprintf(out_, "ordu-batch: %s\n", text.c_str());
        std::fflush(out_);
    }

    void print(const char* kind, const Message& m) {
        // Line breaks inside a message (CR, LF or CR LF) become indented lines.
        std::string text;
        for (std::size_t i = 0; i < m.text.size(); ++i) {
            char c = m.text[i];
            if (c == '\r' || c == '\n') {
                if (c == '\r' && i + 1 < m.text.size() && m.text[i + 1] == '\n') ++i;
                text += "\n    ";
            } else {
                text += c;
            }
        }
        std::fprintf(out_, "ordu-batch %s, %s, caption \"%s\":\n    %s\n", kind, iconName(m.icon), m.caption.c_str(),
                     text.c_str());
        std::fflush(out_);
    }

    std::FILE* out_;
};

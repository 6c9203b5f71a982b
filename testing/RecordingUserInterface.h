#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "input/UserInterface.h"

// A user-interface double for tests: records every message and question, and
// answers questions and modal steps from queues set up by the test (OK, Next
// and "confirm unchanged" when a queue is empty).
class RecordingUserInterface : public UserInterface {
public:
    std::vector<Message> messages;   // showMessage calls, in order
    std::vector<Message> questions;  // askOkCancel calls, in order
    std::deque<bool> okCancelAnswers;
    std::deque<SupportWindowAnswer> supportAnswers;
    int momentsDialogCalls = 0;
    int supportWindowCalls = 0;
    int userSteelCalls = 0;
    bool momentsDialogAnswer = true;
    bool userSteelAnswer = true;

    // Optional hooks that let a test edit the state a modal step receives.
    std::function<void(MomentsDialogState&)> onMoments;
    std::function<void(SupportWindowState&)> onSupport;
    std::function<void(UserSteel&)> onUserSteel;

    void showMessage(const Message& message) override { messages.push_back(message); }

    bool askOkCancel(const Message& question) override {
        questions.push_back(question);
        if (okCancelAnswers.empty()) return true;
        bool answer = okCancelAnswers.front();
        okCancelAnswers.pop_front();
        return answer;
    }

    bool editMoments(MomentsDialogState& state) override {
        ++momentsDialogCalls;
        if (onMoments) onMoments(state);
        return momentsDialogAnswer;
    }

    SupportWindowAnswer runSupportWindow(SupportWindowState& state) override {
        ++supportWindowCalls;
        if (onSupport) onSupport(state);
        if (supportAnswers.empty()) return SupportWindowAnswer::Next;
        SupportWindowAnswer answer = supportAnswers.front();
        supportAnswers.pop_front();
        return answer;
    }

    bool editUserSteel(UserSteel& steel) override {
        ++userSteelCalls;
        if (onUserSteel) onUserSteel(steel);
        return userSteelAnswer;
    }

    // Everything shown so far (messages and questions), in call order is not
    // kept across the two lists; tests that need the order use one kind.
    bool shown(const std::string& text, MessageIcon icon, const std::string& caption) const {
        for (const auto& m : messages)
            if (m.text == text && m.icon == icon && m.caption == caption) return true;
        return false;
    }
};

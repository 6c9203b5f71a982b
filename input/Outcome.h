#pragma once

#include <cassert>
#include <utility>
#include <variant>

#include "input/UserInterface.h"

// How a step of the program ends, as a value: with what it computed, with a
// stop (the message that says why), or with the user's cancellation of a
// modal step. A caller learns why a step stopped from what it returned,
// never by watching what was shown; the shell shows a stop once (Tell).

// What a stop does to the main window's Compute command.
enum class ComputeAfterStop {
    Unchanged,           // Compute keeps its state
    DisabledUntilAccept  // the input must be accepted again (e.g. a wall too slender)
};

struct Stop {
    Message message;
    ComputeAfterStop compute = ComputeAfterStop::Unchanged;
    // The step told the message where it arose, among notices that had to
    // follow it (a step that reads on after refusing a box); Tell shows it
    // no more. Every other stop is shown by the shell, once.
    bool alreadyShown = false;

    // A stop whose message the step has shown itself.
    static Stop Shown(Message message) { return Stop{std::move(message), ComputeAfterStop::Unchanged, true}; }

    friend bool operator==(const Stop&, const Stop&) = default;
};

// The user left a modal step (Cancel, Exit): nothing more is told.
struct Cancellation {
    friend bool operator==(const Cancellation&, const Cancellation&) = default;
};

// The value of a step that computes nothing beyond its effects.
struct Done {
    friend bool operator==(const Done&, const Done&) = default;
};

template <typename T> class [[nodiscard]] Outcome {
public:
    Outcome(T value) : state_(std::move(value)) {}
    Outcome(Stop stop) : state_(std::move(stop)) {}
    Outcome(Cancellation cancellation) : state_(cancellation) {}

    bool ok() const { return state_.index() == 0; }
    bool stopped() const { return state_.index() == 1; }
    bool cancelled() const { return state_.index() == 2; }

    T& value() {
        assert(ok());
        return std::get<0>(state_);
    }
    const T& value() const {
        assert(ok());
        return std::get<0>(state_);
    }
    const Stop& stop() const {
        assert(stopped());
        return std::get<1>(state_);
    }

    // The stop or cancellation of this outcome as an outcome of another
    // value type, for a caller that passes it on. Only when !ok().
    template <typename U> Outcome<U> passOn() const {
        assert(!ok());
        if (stopped()) return stop();
        return Cancellation{};
    }

    friend bool operator==(const Outcome&, const Outcome&) = default;

private:
    std::variant<T, Stop, Cancellation> state_;
};

// A step that returns no value.
using Step = Outcome<Done>;

// The shell's one way of telling a stop: shown unless the step showed it.
inline void Tell(UserInterface& ui, const Stop& stop) {
    if (!stop.alreadyShown) ui.showMessage(stop.message);
}

// Tells the stop of an outcome, if it ended with one.
template <typename T> void TellStop(UserInterface& ui, const Outcome<T>& outcome) {
    if (outcome.stopped()) Tell(ui, outcome.stop());
}

#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// Starting another program and waiting for it (the design program starts the
// print engine and waits until it has ended). The arguments travel as a
// vector straight to the program: no shell ever sees them, so blanks, quotes
// and non-ASCII characters in paths need no quoting.

struct ProcessStart {
    // A path with a "/" is used as given; a bare name is looked up in PATH.
    std::filesystem::path program;
    std::vector<std::string> arguments;  // without the program name
    // The started program's working folder; empty: this process's folder.
    std::filesystem::path workingFolder;
};

struct StartedProcess {
    bool ok = false;
    pid_t pid = -1;
    std::string error;  // Polish, names the program; empty when ok
};

struct ProcessEnd {
    bool ok = false;  // the wait succeeded and the program ended
    bool exitedNormally = false;
    int exitCode = -1;      // when exitedNormally
    int signal = 0;         // the signal that ended it otherwise
    bool timedOut = false;  // ended by the wait's time limit
    std::string error;      // why the wait failed; empty when ok
    // True when the program ran to its end and returned 0.
    bool succeeded() const { return ok && exitedNormally && exitCode == 0; }
};

// Starts the program without waiting. A program that cannot be started (not
// found, not executable, bad working folder) gives ok = false and an error
// that names it; the failure is never silent.
StartedProcess StartProgram(const ProcessStart& start);

// Waits until the process has ended and collects its status (so it leaves no
// zombie behind). Without `limit` the wait has no end. With it, a process
// still running when the limit has passed is ended (SIGTERM, then SIGKILL
// after 2 s) and collected: ok = false, timedOut, and an error (Polish,
// "program nie zakończył się w ciągu N s i został zatrzymany").
ProcessEnd WaitForProgram(pid_t pid, std::optional<std::chrono::milliseconds> limit = std::nullopt);

// StartProgram followed by WaitForProgram; a start failure comes back as
// ok = false with the start's error.
ProcessEnd RunProgramAndWait(const ProcessStart& start, std::optional<std::chrono::milliseconds> limit = std::nullopt);

#include "platform/Process.h"

#include "platform/SystemErrorText.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include <cerrno>
#include <system_error>

extern char** environ;

namespace {

std::string Reason(int error) { return SystemErrorText(error); }

// posix_spawn file actions released on every way out.
class FileActions {
public:
    FileActions() { ok_ = ::posix_spawn_file_actions_init(&actions_) == 0; }
    ~FileActions() {
        if (ok_) ::posix_spawn_file_actions_destroy(&actions_);
    }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    bool ok() const { return ok_; }
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
    bool ok_ = false;
};

}  // namespace

StartedProcess StartProgram(const ProcessStart& start) {
    StartedProcess started;
    const std::string program = start.program.string();
    if (program.empty()) {
        started.error = "Nie podano programu do uruchomienia.";
        return started;
    }
    std::vector<std::string> strings;
    strings.reserve(start.arguments.size() + 1);
    strings.push_back(program);
    strings.insert(strings.end(), start.arguments.begin(), start.arguments.end());
    std::vector<char*> argv;
    for (auto& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);

    FileActions actions;
    if (!actions.ok()) {
        started.error = "Nie można uruchomić programu " + program + ": brak zasobów.";
        return started;
    }
    if (!start.workingFolder.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(start.workingFolder, ec)) {
            started.error =
                "Nie można uruchomić programu " + program + ": brak folderu roboczego " + start.workingFolder.string();
            return started;
        }
        int rc = ::posix_spawn_file_actions_addchdir_np(actions.get(), start.workingFolder.c_str());
        if (rc != 0) {
            started.error = "Nie można uruchomić programu " + program + ": " + Reason(rc);
            return started;
        }
    }
    // glibc reports a failed exec (or chdir) in the child as the return value
    // of the call itself, so a missing program is never mistaken for a start.
    const bool lookUp = program.find('/') == std::string::npos;
    pid_t pid = -1;
    int rc = lookUp ? ::posix_spawnp(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ)
                    : ::posix_spawn(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ);
    if (rc != 0) {
        started.error = "Nie można uruchomić programu " + program + ": " + Reason(rc);
        return started;
    }
    started.ok = true;
    started.pid = pid;
    return started;
}

namespace {

// Collects the status of an ended process; `wait` false: only when it has
// ended already (0 when it runs on).
pid_t Reap(pid_t pid, int& status, bool wait) {
    pid_t got;
    do {
        got = ::waitpid(pid, &status, wait ? 0 : WNOHANG);
    } while (got < 0 && errno == EINTR);
    return got;
}

// Waits for the process until `limit` has passed; true when it ended.
bool ReapWithin(pid_t pid, int& status, std::chrono::milliseconds limit, pid_t& got) {
    constexpr std::chrono::milliseconds kPoll{20};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        got = Reap(pid, status, false);
        if (got != 0) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPoll);
    }
}

}  // namespace

ProcessEnd WaitForProgram(pid_t pid, std::optional<std::chrono::milliseconds> limit) {
    ProcessEnd end;
    int status = 0;
    pid_t got = 0;
    if (!limit) {
        got = Reap(pid, status, true);
    } else if (!ReapWithin(pid, status, *limit, got)) {
        // It is ended, asked first, then forced; it leaves no zombie.
        ::kill(pid, SIGTERM);
        if (!ReapWithin(pid, status, std::chrono::seconds(2), got)) {
            ::kill(pid, SIGKILL);
            got = Reap(pid, status, true);
        }
        end.timedOut = true;
        end.error = "program nie zakończył się w ciągu " +
                    std::to_string(std::chrono::duration_cast<std::chrono::seconds>(*limit).count()) +
                    " s i został zatrzymany";
        return end;
    }
    if (got < 0) {
        end.error = "Nie można zaczekać na zakończenie programu: " + Reason(errno);
        return end;
    }
    end.ok = true;
    if (WIFEXITED(status)) {
        end.exitedNormally = true;
        end.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        end.signal = WTERMSIG(status);
    }
    return end;
}

ProcessEnd RunProgramAndWait(const ProcessStart& start, std::optional<std::chrono::milliseconds> limit) {
    StartedProcess started = StartProgram(start);
    if (!started.ok) {
        ProcessEnd end;
        end.error = started.error;
        return end;
    }
    return WaitForProgram(started.pid, limit);
}

#include "platform/Process.h"

#include "platform/SystemErrorText.h"

#include <spawn.h>
#include <sys/wait.h>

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

ProcessEnd WaitForProgram(pid_t pid) {
    ProcessEnd end;
    int status = 0;
    pid_t got;
    do {
        got = ::waitpid(pid, &status, 0);
    } while (got < 0 && errno == EINTR);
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

ProcessEnd RunProgramAndWait(const ProcessStart& start) {
    StartedProcess started = StartProgram(start);
    if (!started.ok) {
        ProcessEnd end;
        end.error = started.error;
        return end;
    }
    return WaitForProgram(started.pid);
}

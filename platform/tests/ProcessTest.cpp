#include "platform/Process.h"

#include <gtest/gtest.h>

#include <csignal>

#include "testing/ScratchFolder.h"

namespace fs = std::filesystem;

TEST(Process, exit_status_and_signal_are_reported) {
    struct Row {
        const char* name;
        ProcessStart start;
        bool exitedNormally;
        int exitCode;
        int signal;
    } rows[] = {
        {"looked up in PATH, success", {"true", {}, {}}, true, 0, 0},
        {"looked up in PATH, failure", {"false", {}, {}}, true, 1, 0},
        {"exit code passed through", {"/bin/sh", {"-c", "exit 7"}, {}}, true, 7, 0},
        {"killed by a signal", {"/bin/sh", {"-c", "kill -TERM $$"}, {}}, false, -1, SIGTERM},
    };
    for (const auto& row : rows) {
        ProcessEnd end = RunProgramAndWait(row.start);
        ASSERT_TRUE(end.ok) << row.name << ": " << end.error;
        EXPECT_EQ(end.exitedNormally, row.exitedNormally) << row.name;
        EXPECT_EQ(end.exitCode, row.exitCode) << row.name;
        EXPECT_EQ(end.signal, row.signal) << row.name;
        EXPECT_EQ(end.succeeded(), row.exitedNormally && row.exitCode == 0) << row.name;
    }
}

TEST(Process, arguments_reach_the_program_unsplit_and_unquoted) {
    ScratchFolder scratch;
    const fs::path source = scratch / "W_KK \"job\" $HOME ą.txt";
    const fs::path target = scratch / "copy; rm -rf x * ę.txt";
    ScratchFolder::write(source, "job");
    ProcessEnd end = RunProgramAndWait({"cp", {source.string(), target.string()}, {}});
    ASSERT_TRUE(end.succeeded()) << end.error << " exit " << end.exitCode;
    EXPECT_EQ(ScratchFolder::read(target), "job");
}

TEST(Process, runs_in_the_given_working_folder) {
    ScratchFolder scratch;
    ProcessEnd end = RunProgramAndWait({"touch", {"made here.txt"}, scratch.path()});
    ASSERT_TRUE(end.succeeded()) << end.error;
    EXPECT_TRUE(fs::exists(scratch / "made here.txt"));
}

TEST(Process, a_program_that_cannot_start_is_reported_not_waited_for) {
    ScratchFolder scratch;
    const fs::path missing = scratch / "Folior";
    const fs::path notExecutable = scratch / "plain file";
    ScratchFolder::write(notExecutable, "data");
    struct Row {
        const char* name;
        ProcessStart start;
        std::string error;
    } rows[] = {
        {"missing program",
         {missing, {"W_KK.txt"}, {}},
         "Nie można uruchomić programu " + missing.string() + ": nie ma takiego pliku lub folderu"},
        {"not in PATH",
         {"no-such-program-ordu", {}, {}},
         "Nie można uruchomić programu no-such-program-ordu: nie ma takiego pliku lub folderu"},
        {"not executable",
         {notExecutable, {}, {}},
         "Nie można uruchomić programu " + notExecutable.string() + ": brak uprawnień"},
        {"missing working folder",
         {"true", {}, scratch / "nowhere"},
         "Nie można uruchomić programu true: brak folderu roboczego " + (scratch / "nowhere").string()},
        {"no program named", {"", {}, {}}, "Nie podano programu do uruchomienia."},
    };
    for (const auto& row : rows) {
        StartedProcess started = StartProgram(row.start);
        EXPECT_FALSE(started.ok) << row.name;
        EXPECT_EQ(started.error, row.error) << row.name;
        ProcessEnd end = RunProgramAndWait(row.start);
        EXPECT_FALSE(end.ok) << row.name;
        EXPECT_EQ(end.error, row.error) << row.name;
    }
}

// A stuck program must not hold its caller for ever; one that ignores the
// polite request is forced, and neither is left as a zombie.
TEST(Process, a_program_past_the_time_limit_is_ended_and_collected) {
    using namespace std::chrono_literals;
    // exec: the program itself is the process waited for (an ignored TERM
    // stays ignored across exec), so no orphan holds the test's output.
    for (const char* script : {"exec sleep 30", "trap '' TERM; exec sleep 30"}) {
        const StartedProcess started = StartProgram({"/bin/sh", {"-c", script}, {}});
        ASSERT_TRUE(started.ok) << started.error;
        const ProcessEnd end = WaitForProgram(started.pid, 1s);
        EXPECT_FALSE(end.ok) << script;
        EXPECT_TRUE(end.timedOut) << script;
        EXPECT_EQ(end.error, "program nie zakończył się w ciągu 1 s i został zatrzymany") << script;
        EXPECT_NE(::kill(started.pid, 0), 0) << script << ": the process is gone";
    }
    const ProcessEnd quick = RunProgramAndWait({"true", {}, {}}, 10s);
    EXPECT_TRUE(quick.succeeded());
    EXPECT_FALSE(quick.timedOut);
}

#pragma once

// What the end-to-end tests of ordu-batch share: scratch program folders
// seeded from the shipped data and a run of the built program on them.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "input/DesignInput.h"
#include "input/SettingsFiles.h"
#include "testing/RecordingUserInterface.h"

namespace batchtest {

namespace fs = std::filesystem;

inline const fs::path kData(ORDU_DATA_DIR);
inline const fs::path kProgram(ORDU_BATCH_EXE);

inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A program folder of its own, seeded with the shipped data, removed at the end.
class ProgramFolder {
public:
    ProgramFolder() {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("ordu-batch-test-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(path_);
        for (const auto& entry : fs::directory_iterator(kData)) fs::copy(entry.path(), path_ / entry.path().filename());
    }
    ~ProgramFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const fs::path& path() const { return path_; }

    // Rewrites Km.cfg and T2.cfg with the shipped design changed by `edit`.
    void changeDesign(const std::function<void(DesignInput&)>& edit) const {
        DesignInput design;
        RecordingUserInterface ui;
        ASSERT_TRUE(ReadKmCfg(kData / kKmCfgName, design, ui).ok);
        ASSERT_TRUE(ReadT2Cfg(kData / kT2CfgName, design).ok);
        edit(design);
        ASSERT_TRUE(WriteKmCfg(path_ / kKmCfgName, design).ok);
        ASSERT_TRUE(WriteT2Cfg(path_ / kT2CfgName, design).ok);
    }

    // Replaces line `number` (1-based) of a settings file, keeping CR LF.
    void replaceLine(const char* file, int number, const std::string& text) const {
        std::string bytes = ReadBytes(path_ / file);
        std::size_t start = 0;
        for (int i = 1; i < number; ++i) start = bytes.find("\r\n", start) + 2;
        bytes.replace(start, bytes.find("\r\n", start) - start, text);
        std::ofstream(path_ / file, std::ios::binary) << bytes;
    }

private:
    fs::path path_;
};

struct BatchRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments (each quoted for the shell).
inline BatchRun RunBatch(const ProgramFolder& folder, const std::vector<std::string>& arguments) {
    std::string command = "'" + kProgram.string() + "'";
    for (const auto& a : arguments) command += " '" + a + "'";
    const fs::path out = folder.path() / "stdout.txt";
    const fs::path err = folder.path() / "stderr.txt";
    command += " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    BatchRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadBytes(out);
    run.err = ReadBytes(err);
    fs::remove(out);
    fs::remove(err);
    return run;
}

}  // namespace batchtest

#pragma once

// What the end-to-end tests of ordu-batch share: scratch program folders
// seeded from the shipped data and a run of the built program on them.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "input/DesignInput.h"
#include "input/SettingsFiles.h"
#include "testing/RecordingUserInterface.h"
#include "testing/TemporaryFolder.h"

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
        for (const auto& entry : fs::directory_iterator(kData))
            fs::copy(entry.path(), path() / entry.path().filename());
    }

    const fs::path& path() const { return folder_.path(); }

    // Rewrites Km.cfg and T2.cfg with the shipped design changed by `edit`.
    void changeDesign(const std::function<void(DesignInput&)>& edit) const {
        DesignInput design;
        RecordingUserInterface ui;
        ASSERT_TRUE(ReadKmCfg(kData / kKmCfgName, design, ui).ok);
        ASSERT_TRUE(ReadT2Cfg(kData / kT2CfgName, design).ok);
        edit(design);
        ASSERT_TRUE(WriteKmCfg(path() / kKmCfgName, design).ok);
        ASSERT_TRUE(WriteT2Cfg(path() / kT2CfgName, design).ok);
    }

    // Replaces line `number` (1-based) of a settings file, keeping CR LF.
    void replaceLine(const char* file, int number, const std::string& text) const {
        std::string bytes = ReadBytes(path() / file);
        std::size_t start = 0;
        for (int i = 1; i < number; ++i) start = bytes.find("\r\n", start) + 2;
        bytes.replace(start, bytes.find("\r\n", start) - start, text);
        std::ofstream(path() / file, std::ios::binary) << bytes;
    }

private:
    TemporaryFolder folder_;
};

// Supports through the flange, checked at every support: each 50 mm wide and
// 100 mm from the member's end, except the second (B 1), `secondWidth` wide.
inline void SupportsThroughFlange(DesignInput& d, Real secondWidth) {
    d.supportType = 0;
    d.checkSupport = true;
    for (int u = 1; u <= 6; ++u) {
        d.supports[u].SupportWidth = 50;
        d.supports[u].EndDistance = 100;
    }
    d.supports[2].SupportWidth = secondWidth;
}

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

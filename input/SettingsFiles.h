#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "input/DesignInput.h"
#include "input/NumberText.h"
#include "input/UserInterface.h"
#include "platform/OneBased.h"
#include "platform/Real.h"

// The two settings files that keep the last design between runs: Km.cfg
// (section, material, member, loads, report options; 39 lines) and T2.cfg
// (roof sheeting and static scheme; 11 lines). Code page 1250, CR LF, numbers
// with a full stop, every line closed by a label word for the reader's eye.

inline constexpr const char* kKmCfgName = "Km.cfg";
inline constexpr const char* kT2CfgName = "T2.cfg";
inline constexpr int kKmCfgLineCount = 39;
inline constexpr int kT2CfgLineCount = 11;

// Load eccentricities e [mm] per check position 1..6 (line 28 of Km.cfg).
using LoadEccentricities = OneBased<Real, 6>;

// Outcome of reading or writing one settings file. When !ok the message is
// ready to show (error icon, caption "Ordu: Uwaga!") and names the file, the
// line and what was expected there; the caller stops and must not overwrite
// the file with defaults.
struct SettingsResult {
    bool ok = true;
    std::string fileName;  // "Km.cfg" or "T2.cfg" (or the path for I/O errors)
    int lineNumber = 0;    // 1-based line of the fault; 0 for the whole file
    std::string expected;  // what the line should have held
    Message message;
    // Writing only: a character of a header had no code page 1250 form and
    // was written as '?'.
    bool charactersReplaced = false;
};

// What Km.cfg holds beside DesignInput: the eccentricities of line 28, which
// the computation recomputes. Pass them back to the writer when no
// computation ran, so an unchanged design is rewritten byte for byte.
struct KmCfgExtras {
    LoadEccentricities eccentricities;
};

// Reading. The design is changed only when the whole file reads cleanly.
// Load lines (10-18) and mu lines (19-20) go through ParseReal: an empty or
// non-numeric value shows the parser's notice and reads as 0, and reading
// carries on. Everything else that does not fit (missing line, missing or
// non-numeric field, an integer field with a fraction or outside the 16-bit
// range, an unknown support code, an over-long line, control characters) is a
// damaged file.
SettingsResult ParseKmCfgLines(const std::vector<std::string>& lines, DesignInput& design, UserInterface& ui,
                               const NumberLocale& locale = {}, KmCfgExtras* extras = nullptr);
SettingsResult ParseT2CfgLines(const std::vector<std::string>& lines, DesignInput& design);

// Reads the file (code page 1250) and parses it as above.
SettingsResult ReadKmCfg(const std::filesystem::path& file, DesignInput& design, UserInterface& ui,
                         const NumberLocale& locale = {}, KmCfgExtras* extras = nullptr);
SettingsResult ReadT2Cfg(const std::filesystem::path& file, DesignInput& design);

// Writing: the lines exactly as stored (UTF-8 in memory). Line 26 holds the
// support code supportType + 10 only when checkSupport is on and the support
// is through the flange. Line 28 holds the eccentricities given, or zeros.
// Headers are written so the reader takes them back: a control character
// (a line break pasted in) becomes a blank, and a header beyond the longest
// line the reader accepts (10000 bytes) is cut there.
std::vector<std::string> FormatKmCfgLines(const DesignInput& design,
                                          const LoadEccentricities* eccentricities = nullptr);
std::vector<std::string> FormatT2CfgLines(const DesignInput& design);

// Writes through a temporary file renamed over the old one, so a failure
// leaves the previous file whole. A header the code page cannot hold is
// written with '?' for the missing characters.
SettingsResult WriteKmCfg(const std::filesystem::path& file, const DesignInput& design,
                          const LoadEccentricities* eccentricities = nullptr);
SettingsResult WriteT2Cfg(const std::filesystem::path& file, const DesignInput& design);

// Writes both settings files as one: both temporary files are written and
// flushed first, and only then renamed one after the other, so that a crash
// or a full disk never leaves Km.cfg of one design beside T2.cfg of another.
// The result is Km.cfg's (charactersReplaced), or the failure of either file.
SettingsResult WriteSettingsFiles(const std::filesystem::path& kmFile, const std::filesystem::path& t2File,
                                  const DesignInput& design, const LoadEccentricities* eccentricities = nullptr);

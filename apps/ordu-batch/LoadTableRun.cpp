#include "LoadTableRun.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BatchRun.h"
#include "BatchUserInterface.h"
#include "checks/LoadTable.h"
#include "input/SettingsFiles.h"
#include "input/Steel.h"
#include "platform/ParallelFor.h"
#include "platform/ProgramFolder.h"
#include "platform/SystemErrorText.h"
#include "report/window/LoadTablePdf.h"

namespace fs = std::filesystem;

namespace {

bool ReadWhole(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return true;
}

// Written under a staging name and renamed, so a failed run leaves no half table.
bool WriteWhole(const fs::path& file, const std::string& text, std::string& error) {
    fs::path staging = file;
    staging += ".tmp";
    {
        std::ofstream stream(staging, std::ios::binary | std::ios::trunc);
        if (stream) stream << text;
        if (stream) stream.close();
        if (!stream) {
            error = SystemErrorText(errno);
            std::error_code ignored;
            fs::remove(staging, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(staging, file, ec);
    if (ec) error = SystemErrorText(ec);
    return !ec;
}

int Fail(std::FILE* err, const std::string& text) {
    std::fprintf(err, "ordu-batch: %s\n", text.c_str());
    return kExitSetupError;
}

}  // namespace

int RunLoadTable(const BatchOptions& options, std::FILE* out, std::FILE* err) {
    const auto started = std::chrono::steady_clock::now();
    const ProgramFolders folders = ResolveProgramFoldersForThisProcess(options.folder);
    if (!folders.ok) return Fail(err, folders.error);

    DesignInput design;
    BatchUserInterface told(err);
    const NumberLocale locale{'.'};
    if (const SettingsResult km = ReadKmCfg(folders.workingFolder / kKmCfgName, design, told, locale); !km.ok) {
        told.showMessage(km.message);
        return kExitSetupError;
    }
    if (const SettingsResult t2 = ReadT2Cfg(folders.programFolder / kT2CfgName, design); !t2.ok) {
        told.showMessage(t2.message);
        return kExitSetupError;
    }
    if (options.reportLanguage) design.reportLanguage = static_cast<std::int16_t>(*options.reportLanguage);

    std::string text;
    if (!ReadWhole(*options.loadTable, text))
        return Fail(err, "the sections file \"" + options.loadTable->string() + "\" cannot be read");
    const SectionsFile sections = ParseSectionsCsv(text);
    if (!sections.ok()) return Fail(err, options.loadTable->string() + ": " + sections.error);
    const std::vector<int> spans = *ParseSpans(*options.spans);

    InputEnvironment env;
    env.locale = locale;
    env.userSteelFile = folders.programFolder / kUserSteelFileName;
    std::vector<LoadTableBlock> blocks(sections.sections.size());
    ParallelFor(blocks.size(), 0, [&](std::size_t i) {
        ConfirmingTableUser ui;
        blocks[i] = ComputeLoadTableBlock(design, env, sections.sections[i], spans, ui);
    });

    const std::string csv = LoadTableCsv(blocks);
    std::string error;
    if (options.outFile) {
        if (!WriteWhole(*options.outFile, csv, error))
            return Fail(err, "the table \"" + options.outFile->string() + "\" cannot be written: " + error);
    } else {
        std::fputs(csv.c_str(), out);
        std::fflush(out);
    }
    if (options.pdfFile && !WriteLoadTablePdf(*options.pdfFile, design, blocks, error))
        return Fail(err, "the table \"" + options.pdfFile->string() + "\" cannot be written: " + error);

    int computes = 0;
    for (const LoadTableBlock& block : blocks) computes += block.computes;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(err, "ordu-batch: load table of %zu sections x %zu spans: %d Compute runs in %.2f s\n", blocks.size(),
                 spans.size(), computes, seconds);
    return kExitDone;
}

#include "LoadTableRun.h"

#include <chrono>
#include <filesystem>

#include "BatchRun.h"
#include "BatchUserInterface.h"
#include "checks/LoadTable.h"
#include "input/SettingsFiles.h"
#include "input/Steel.h"
#include "platform/AtomicFile.h"
#include "platform/ParallelFor.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "report/window/LoadTablePdf.h"

namespace fs = std::filesystem;

namespace {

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

    // Read whole, as every input of ours, capped far above any real file;
    // the error names the file and says why.
    const FileContents text = ReadFileBytes(*options.loadTable, kLargestTextFile);
    if (!text.ok) return Fail(err, text.error);
    const SectionsFile sections = ParseSectionsCsv(text.bytes);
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
        // Whole or not at all: the shared writer takes a temporary name and
        // renames it only when the table is on the disk.
        const AtomicWriteResult written = WriteFileAtomic(*options.outFile, csv);
        if (!written.ok) return Fail(err, written.error);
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

#include "ManyDesigns.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "BatchRun.h"
#include "BatchUserInterface.h"
#include "checks/LoadTable.h"
#include "platform/ParallelFor.h"

namespace fs = std::filesystem;

namespace {

// A FILE that collects what is written to it, for one design's text.
class MemoryFile {
public:
    MemoryFile() : file_(open_memstream(&data_, &size_)) {}
    ~MemoryFile() {
        if (file_) std::fclose(file_);
        std::free(data_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::FILE* file() const { return file_; }
    std::string text() {
        if (!file_) return {};
        std::fflush(file_);
        return std::string(data_, size_);
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

// The batch user that also keeps the last message it was told: the stop
// of a run is the last thing it tells.
class RecordingBatchUser : public BatchUserInterface {
public:
    explicit RecordingBatchUser(std::FILE* out) : BatchUserInterface(out) {}
    void showMessage(const Message& message) override {
        last = message;
        BatchUserInterface::showMessage(message);
    }
    std::optional<Message> last;
};

struct DesignLine {
    std::string line;
    std::string messages;
    int exitCode = kExitDone;
};

DesignLine RunOneDesign(const BatchOptions& options, const fs::path& folder) {
    BatchOptions one;
    one.folder = folder;
    one.jsonFile = folder / "results.json";
    if (options.pdfInEachFolder) one.pdfFile = folder / "report.pdf";
    one.reportLanguage = options.reportLanguage;
    one.loadCases = options.loadCases;
    one.traceFiles = false;

    MemoryFile text, messages;
    RecordingBatchUser ui(messages.file());
    BatchDesignOutcome outcome;
    DesignLine result;
    result.exitCode = RunBatch(one, ui, text.file(), &outcome);
    result.messages = messages.text();
    std::string line = folder.string() + "\t";
    char number[32];
    if (result.exitCode == kExitDone && outcome.governing) {
        std::snprintf(number, sizeof number, "%.3f", double(outcome.governing->utilisation));
        line += std::string(outcome.governing->passes() ? "pass" : "fail") + "\t" + number + "\t" +
                GoverningCheckName(*outcome.governing);
    } else if (result.exitCode == kExitDone) {
        line += "pass\t-\t-";
    } else {
        const std::string why = ui.last ? OneLine(ui.last->text) : "the run ended without a message";
        line += std::string(result.exitCode == kExitStopped ? "stop" : "error") + "\t" + why;
    }
    result.line = line;
    return result;
}

}  // namespace

std::vector<fs::path> ReadFolderList(const std::string& text, const fs::path& base) {
    std::vector<fs::path> folders;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const fs::path folder = line.substr(start);
        folders.push_back(folder.is_absolute() ? folder : base / folder);
    }
    return folders;
}

int RunManyDesigns(const BatchOptions& options, std::FILE* out, std::FILE* err) {
    const fs::path list = *options.folderList;
    std::ifstream in(list, std::ios::binary);
    if (!in) {
        std::fprintf(err, "ordu-batch: the folder list \"%s\" cannot be read\n", list.string().c_str());
        return kExitSetupError;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::error_code ec;
    const std::vector<fs::path> folders = ReadFolderList(text.str(), fs::absolute(list, ec).parent_path());

    std::vector<std::optional<DesignLine>> done(folders.size());
    std::mutex printing;
    std::size_t printed = 0;
    int worst = kExitDone;
    // The report's pictures and fonts go through Qt, whose painting is not
    // shared across threads here: with --pdf the designs run one at a time.
    const unsigned threads = options.pdfInEachFolder ? 1 : 0;
    ParallelFor(folders.size(), threads, [&](std::size_t i) {
        DesignLine line = RunOneDesign(options, folders[i]);
        const std::lock_guard lock(printing);
        done[i] = std::move(line);
        // The lines keep the order of the list.
        for (; printed < done.size() && done[printed]; ++printed) {
            const DesignLine& d = *done[printed];
            if (!d.messages.empty())
                std::fprintf(err, "ordu-batch: %s:\n%s", folders[printed].string().c_str(), d.messages.c_str());
            std::fprintf(out, "%s\n", d.line.c_str());
            worst = std::max(worst, d.exitCode);
        }
        std::fflush(err);
        std::fflush(out);
    });
    return worst;
}

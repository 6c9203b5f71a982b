// libFuzzer target: the language files of the report ("Kmpl.txt", "Kmgb.txt").
// The first byte picks the language asked for and whether a Polish file is
// there to fall back to. A file that is not taken leaves the tables as they
// were; every line the report asks for is a valid UTF-8 string.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "input/DesignInput.h"
#include "input/ReportTexts.h"
#include "platform/Cp1250.h"
#include "testing/FuzzFile.h"
#include "testing/RecordingUserInterface.h"

using fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int language = data[0] & 1 ? LanguageEnglish : LanguagePolish;
    const bool polishThere = (data[0] & 2) != 0;
    std::error_code ec;
    std::filesystem::remove(fuzzing::Folder() / "Kmpl.txt", ec);
    std::filesystem::remove(fuzzing::Folder() / "Kmgb.txt", ec);
    fuzzing::Put(LanguageFileName(language), data + 1, size - 1);
    if (polishThere && language != LanguagePolish) {
        const std::string polish(ReportTextTables::kFileLines, '\n');
        fuzzing::Put("Kmpl.txt", reinterpret_cast<const std::uint8_t*>(polish.data()), polish.size());
    }
    ReportTextTables texts;
    RecordingUserInterface ui;
    const bool loaded = LoadReportTexts(texts, language, fuzzing::Folder(), ui);
    if (loaded) Check(texts.loadedLanguage == language && ui.messages.empty());
    else Check(ui.messages.size() == 1);
    for (int line = 0; line <= ReportTextTables::kReportLines + 1; ++line)
        Check(ValidUtf8(texts.reportLine(line)) == texts.reportLine(line));
    return 0;
}

/*
 * Fills the report's text tables from the language file in the working folder.
 * EffectiveReportLanguage maps the code to a language, LanguageFileName picks its file, and
 * LoadReportTexts has ReadLanguageFile read it into a copy, so the tables change only when a
 * complete file is read. On failure the user is warned. When nothing has been loaded yet, the
 * Polish file is tried in its place.
 */
#include "input/ReportTexts.h"

#include "input/DesignInput.h"
#include "platform/TextFile.h"

namespace fs = std::filesystem;

namespace {

struct FileCheck {
    bool ok = false;
    std::string problem;  // first part of the message when !ok
};

// Reads the file into `texts` only when it is complete.
FileCheck ReadLanguageFile(const fs::path& file, ReportTextTables& texts) {
    TextFileLines read = ReadCp1250Lines(file);
    if (!read.ok) return {false, "Nie można odczytać pliku tekstów raportu:\n" + file.string()};
    const int count = static_cast<int>(read.lines.size());
    if (count < ReportTextTables::kFileLines)
        return {false, "Plik tekstów raportu jest niepełny (wierszy: " + std::to_string(count) +
                           ", wymagane: " + std::to_string(ReportTextTables::kFileLines) + "):\n" + file.string()};
    for (int i = 1; i <= texts.titleTexts.size(); ++i)
        texts.titleTexts[i] = read.lines[static_cast<std::size_t>(i - 1)];
    const int offset = texts.titleTexts.size();
    for (int i = 1; i <= texts.reportTexts.size(); ++i)
        texts.reportTexts[i] = read.lines[static_cast<std::size_t>(offset + i - 1)];
    texts.addedTexts = ReportTextTables::DefaultAddedTexts();
    for (int i = 1; i <= texts.addedTexts.size() && ReportTextTables::kFileLines + i <= count; ++i)
        texts.addedTexts[i] = read.lines[static_cast<std::size_t>(ReportTextTables::kFileLines + i - 1)];
    return {true, {}};
}

// Every loader message uses the warning icon and kReportTextsCaption.
void Tell(UserInterface& ui, const std::string& text) {
    ui.showMessage({text, MessageIcon::Warning, kReportTextsCaption});
}

}  // namespace

OneBased<std::string, ReportTextTables::kAddedLines> ReportTextTables::DefaultAddedTexts() {
    return {{"Podsumowanie wyników", "skoryg", "Tabl.", "str. 1", "Przypadek", "Położenie", "interakcja",
             "pas swobodny", "maks.", "przęsło", "podpora ", "Warunki nośności i stateczności są spełnione",
             "NIE SPEŁNIONE: "}};
}

int EffectiveReportLanguage(int reportLanguage) {
    switch (reportLanguage) {
    case LanguageEnglish:
    case LanguageFrench:
    case LanguageGerman: return reportLanguage;
    default: return LanguagePolish;
    }
}

std::string LanguageFileName(int reportLanguage) {
    switch (EffectiveReportLanguage(reportLanguage)) {
    case LanguageEnglish: return "Kmgb.txt";
    case LanguageFrench: return "Kmfr.txt";
    case LanguageGerman: return "Kmge.txt";
    default: return "Kmpl.txt";
    }
}

bool LoadReportTexts(ReportTextTables& texts, int reportLanguage, const fs::path& workingFolder, UserInterface& ui) {
    const int language = EffectiveReportLanguage(reportLanguage);
    // A failed load leaves loadedLanguage as it was, so the next call with this language reads the
    // file again.
    if (language == texts.loadedLanguage) return true;

    // Read into a copy so that a failed read leaves the tables untouched.
    ReportTextTables candidate = texts;
    FileCheck check = ReadLanguageFile(workingFolder / LanguageFileName(language), candidate);
    if (check.ok) {
        candidate.loadedLanguage = language;
        texts = std::move(candidate);
        return true;
    }
    // Tables that already hold a language are kept rather than swapped for Polish, and the call
    // reports false.
    if (texts.loadedLanguage != ReportTextTables::kNoLanguage) {
        Tell(ui, check.problem + "\nRaport zachowuje teksty w dotychczasowym języku.");
        return false;
    }
    if (language != LanguagePolish) {
        // candidate is still unchanged here, because ReadLanguageFile writes only after both
        // checks pass.
        FileCheck polish = ReadLanguageFile(workingFolder / LanguageFileName(LanguagePolish), candidate);
        if (polish.ok) {
            candidate.loadedLanguage = LanguagePolish;
            texts = std::move(candidate);
            Tell(ui, check.problem + "\nRaport będzie w języku polskim.");
            return false;
        }
    }
    // Nothing was ever loaded, so titleTexts and reportTexts stay as they were.
    Tell(ui, check.problem + "\nRaport nie będzie miał tekstów opisowych.");
    return false;
}

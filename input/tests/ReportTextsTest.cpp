/*
 * Tests LoadReportTexts, which reads a language's text file from a folder into the titleTexts,
 * reportTexts and addedTexts tables of ReportTextTables and records the language in
 * loadedLanguage. A file needs at least 93 lines: 7 titles, then 86 report texts, and any further
 * lines become added texts; added lines the file lacks keep DefaultAddedTexts. On failure the user
 * gets one warning, and the tables keep the language loaded before, or fall back to Polish or to
 * nothing. The files are named Km plus a language code, such as Kmpl.txt or Kmgb.txt.
 */
#include "input/ReportTexts.h"

#include <gtest/gtest.h>

#include "input/DesignInput.h"
#include "testing/RecordingUserInterface.h"
#include "testing/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// A language file whose every line names its table and line number, so a
// test sees exactly which file line landed where. `tag` tells files apart.
std::string NumberedFile(const std::string& tag, int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) {
        if (i <= 7) text += tag + " title " + std::to_string(i);
        else text += tag + " text " + std::to_string(i - 7);
        text += "\r\n";
    }
    return text;
}

// Every warning LoadReportTexts gives has this icon and caption.
Message Warning(const std::string& text) { return {text, MessageIcon::Warning, "Ordu: Uwaga!"}; }

}  // namespace

// Lists the title and report entries the report prints, and checks that both shipped languages
// give each one text and load without a message.
TEST(ReportTexts, shipped_files_give_every_used_line_a_text) {
    // The lines the report prints, by table.
    using namespace ReportText;
    const int usedTitles[] = {
        TitleText::GrossSectionProperties, TitleText::MaterialSteel, TitleText::SchemeAndMemberData, TitleText::Loads,
        TitleText::ChecksResults,          TitleText::LoadCase,      TitleText::RoofAndSheeting};
    const int usedTexts[] = {RollFormed,
                             OtherwiseFormed,
                             CrossSectionArea,
                             SecondMomentOfArea,
                             ProductMomentOfArea,
                             WarpingConstant,
                             TorsionConstant,
                             ShearCentre,
                             PrincipalRadiiOfGyration,
                             BearingThroughFlange,
                             FixedThroughWeb,
                             NoLateralBraces,
                             LocalBucklingAtFyb,
                             LocalBucklingBelowFyb,
                             InCompression,
                             InTension,
                             ChangedByUser,
                             FewLoadCases,
                             ManyLoadCases,
                             ProgramTitle,
                             Support,
                             ActionsOnSupport,
                             EdgePurlin,
                             IntermediatePurlin,
                             SheetingShearStiffness,
                             FreeFlangeOnElasticFoundation,
                             SheetingThickness,
                             BendingAndSupportReaction,
                             BendingMoments,
                             FreeFlangeInCompression,
                             MemberBucklingCheck,
                             FreeFlangeBucklingCheck,
                             CorrectedMoments,
                             CheckOf,
                             PressureTowardsRoof,
                             SuctionAwayFromRoof,
                             RoofSlope,
                             RestrainedFlangeResistance,
                             FreeFlangeResistance,
                             SimplySupportedBeam,
                             TwoSpanBeamSpan,
                             ThreeSpanBeamEndSpan,
                             ThreeSpanBeamMiddleSpan,
                             LateralBracesInSpan,
                             SheetingSecondMoment,
                             FastenersInEveryRib,
                             FastenersInEverySecondRib,
                             RibHeightAndPurlinSpacing,
                             LateralStiffnessCoefficient,
                             LateralStiffnessCoefficients,
                             FreeFlangeWithWebPart,
                             Section,
                             GravitySubscript,
                             BearingWidth,
                             BearingEndDistance};
    for (int language : {LanguagePolish, LanguageEnglish}) {
        SCOPED_TRACE(LanguageFileName(language));
        RecordingUserInterface ui;
        ReportTextTables texts;
        ASSERT_TRUE(LoadReportTexts(texts, language, ORDU_DATA_DIR, ui));
        EXPECT_TRUE(ui.messages.empty());
        for (int line : usedTitles) EXPECT_FALSE(texts.titleTexts[line].empty()) << "title line " << line;
        for (int line : usedTexts) EXPECT_FALSE(texts.reportTexts[line].empty()) << "text line " << line;
        // Every added line is the file's own, not the Polish stand-in.
        for (int line = 1; line <= ReportTextTables::kAddedLines; ++line) {
            EXPECT_FALSE(texts.addedTexts[line].empty()) << "added line " << line;
            if (language == LanguageEnglish) {
                EXPECT_NE(texts.addedTexts[line], ReportTextTables::DefaultAddedTexts()[line]) << "added line " << line;
            }
        }
        // The results window's caption is the title without its last character.
        EXPECT_EQ(texts.titleTexts[TitleText::ChecksResults].back(), ':');
    }
    RecordingUserInterface ui;
    ReportTextTables polish;
    ASSERT_TRUE(LoadReportTexts(polish, LanguagePolish, ORDU_DATA_DIR, ui));
    EXPECT_EQ(polish.titleTexts[TitleText::Loads], "Obciążenia") << "decoded from code page 1250";
    // Lines are not trimmed when loaded.
    EXPECT_EQ(polish.reportTexts[ReportText::InCompression], " (ściskanie)") << "leading blanks are kept";
}

// The first report line is replaced by one with commas and inner and outer blanks, to show that a
// line is taken whole rather than split at commas or trimmed; 11 is the length of "pl text 1\r\n".
// The single extra line becomes addedTexts[1].
TEST(ReportTexts, lines_are_taken_whole_and_split_between_the_tables) {
    ScratchFolder scratch;
    std::string file = NumberedFile("pl", 93);
    file.replace(file.find("pl text 1\r\n"), 11, "  a, b,  c  \r\n");
    file += "added 1\r\n";
    ScratchFolder::write(scratch / "Kmpl.txt", file);
    RecordingUserInterface ui;
    ReportTextTables texts;
    ASSERT_TRUE(LoadReportTexts(texts, LanguagePolish, scratch.path(), ui));
    EXPECT_EQ(texts.titleTexts[1], "pl title 1");
    EXPECT_EQ(texts.titleTexts[7], "pl title 7");
    EXPECT_EQ(texts.reportTexts[1], "  a, b,  c  ");
    EXPECT_EQ(texts.reportTexts[86], "pl text 86");
    EXPECT_EQ(texts.loadedLanguage, LanguagePolish);
    // Line 94 is the first added line; the added lines a file does not hold
    // (one kept from an older version) keep the Polish words.
    EXPECT_EQ(texts.addedTexts[1], "added 1");
    EXPECT_EQ(texts.addedTexts[AddedText::CorrectedSubscript], "skoryg");
    EXPECT_EQ(texts.addedTexts[AddedText::VerdictNotSatisfied], "NIE SPEŁNIONE: ");

    ScratchFolder::write(scratch / "Kmgb.txt", NumberedFile("gb", 93) + "g1\r\ng2\r\n");
    ASSERT_TRUE(LoadReportTexts(texts, LanguageEnglish, scratch.path(), ui));
    EXPECT_EQ(texts.addedTexts[2], "g2");
    EXPECT_EQ(texts.addedTexts[3], "Tabl.") << "not carried over from the Polish file";
}

// One set of tables goes through the steps in order, and each step's expectations depend on what
// the step before loaded. The German file holds 92 lines, one short of the 93 required.
// reportTexts[86] is checked against the two-letter tag of titleTexts[1], so both must come from
// the same file.
TEST(ReportTexts, language_changes_and_fallbacks) {
    ScratchFolder scratch;
    const fs::path folder = scratch.path();
    auto path = [&](const char* name) { return (folder / name).string(); };
    ScratchFolder::write(folder / "Kmpl.txt", NumberedFile("pl", 93));
    ScratchFolder::write(folder / "Kmgb.txt", NumberedFile("gb", 93));
    ScratchFolder::write(folder / "Kmge.txt", NumberedFile("ge", 92));

    struct Step {
        const char* name;
        int language;
        bool returns;
        int loadedAfter;
        const char* titleAfter;          // titleTexts[1] afterwards
        std::optional<Message> message;  // what the user is told, if anything
    };
    // The reserved code loads the Polish file. The two failing steps return false and keep the
    // Polish texts, and their warning says the report keeps its current language.
    const Step steps[] = {
        {"start in Polish", LanguagePolish, true, LanguagePolish, "pl title 1", std::nullopt},
        {"English read at once", LanguageEnglish, true, LanguageEnglish, "gb title 1", std::nullopt},
        {"reserved code reads Polish", LanguageReserved, true, LanguagePolish, "pl title 1", std::nullopt},
        {"French file absent", LanguageFrench, false, LanguagePolish, "pl title 1",
         Warning("Nie można odczytać pliku tekstów raportu:\n" + path("Kmfr.txt") +
                 "\nRaport zachowuje teksty w dotychczasowym języku.")},
        {"German file short", LanguageGerman, false, LanguagePolish, "pl title 1",
         Warning("Plik tekstów raportu jest niepełny (wierszy: 92, wymagane: 93):\n" + path("Kmge.txt") +
                 "\nRaport zachowuje teksty w dotychczasowym języku.")},
    };
    RecordingUserInterface ui;
    ReportTextTables texts;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Cleared on each step, so each message count covers that step alone.
        ui.messages.clear();
        EXPECT_EQ(LoadReportTexts(texts, step.language, folder, ui), step.returns);
        EXPECT_EQ(texts.loadedLanguage, step.loadedAfter);
        EXPECT_EQ(texts.titleTexts[1], step.titleAfter);
        EXPECT_EQ(texts.reportTexts[86], std::string(step.titleAfter).substr(0, 2) + " text 86");
        if (step.message) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0], *step.message);
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

// Once English is loaded, asking for it again returns true without reading the file: a changed
// file, and then a removed one, both leave the texts as loaded and give no message.
TEST(ReportTexts, the_loaded_language_is_not_read_again) {
    ScratchFolder scratch;
    ScratchFolder::write(scratch / "Kmgb.txt", NumberedFile("gb", 93));
    RecordingUserInterface ui;
    ReportTextTables texts;
    ASSERT_TRUE(LoadReportTexts(texts, LanguageEnglish, scratch.path(), ui));
    ScratchFolder::write(scratch / "Kmgb.txt", NumberedFile("changed", 93));
    EXPECT_TRUE(LoadReportTexts(texts, LanguageEnglish, scratch.path(), ui));
    EXPECT_EQ(texts.titleTexts[1], "gb title 1");
    fs::remove(scratch / "Kmgb.txt");
    EXPECT_TRUE(LoadReportTexts(texts, LanguageEnglish, scratch.path(), ui));
    EXPECT_TRUE(ui.messages.empty());
}

// With nothing loaded and neither file present, the call fails, loadedLanguage is kNoLanguage, the
// tables stay empty, and the warning says the report will have no descriptive texts. With only the
// Polish file present, the call still returns false, but loads Polish and says the report will be
// in Polish.
TEST(ReportTexts, at_start_a_missing_language_falls_back_to_polish_or_to_nothing) {
    ScratchFolder scratch;
    const fs::path english = scratch / "Kmgb.txt";
    {
        RecordingUserInterface ui;
        ReportTextTables texts;
        EXPECT_FALSE(LoadReportTexts(texts, LanguageEnglish, scratch.path(), ui));
        EXPECT_EQ(texts.loadedLanguage, ReportTextTables::kNoLanguage);
        EXPECT_EQ(texts.titleTexts[1], "");
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], Warning("Nie można odczytać pliku tekstów raportu:\n" + english.string() +
                                          "\nRaport nie będzie miał tekstów opisowych."));
    }
    ScratchFolder::write(scratch / "Kmpl.txt", NumberedFile("pl", 93));
    RecordingUserInterface ui;
    ReportTextTables texts;
    EXPECT_FALSE(LoadReportTexts(texts, LanguageEnglish, scratch.path(), ui));
    EXPECT_EQ(texts.loadedLanguage, LanguagePolish);
    EXPECT_EQ(texts.titleTexts[1], "pl title 1");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], Warning("Nie można odczytać pliku tekstów raportu:\n" + english.string() +
                                      "\nRaport będzie w języku polskim."));
    // Once the English file is there, choosing English again reads it.
    ScratchFolder::write(english, NumberedFile("gb", 93));
    // loadedLanguage is Polish at this point, so choosing English reads the file that now exists.
    EXPECT_TRUE(LoadReportTexts(texts, LanguageEnglish, scratch.path(), ui));
    EXPECT_EQ(texts.titleTexts[1], "gb title 1");
}

/*
 * Drives a purlin design through the section step, the compute command and report composition,
 * then inspects the page description the composer produces. ComputedPurlin builds the input, and
 * ComputedRun repeats the chain for one input. TextRecords pairs each text record line with the
 * text line after it. The first test checks the summary rows and the verdict in both languages.
 * The second walks every offered shape and support type, parses every record and checks headings,
 * ratio marks and undefined numbers. RunSectionStep must succeed before the window texts are read
 * back into loads for RunComputeCommand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "checks/ComputeCommand.h"
#include "checks/ResultsSummary.h"
#include "input/ComputeRequest.h"
#include "input/DesignInput.h"
#include "input/MainWindowTexts.h"
#include "input/ReportTexts.h"
#include "pageformat/LineNormaliser.h"
#include "pageformat/PageRecords.h"
#include "report/ComposeReport.h"
#include "report/ReportSummary.h"
#include "section/SectionStep.h"
#include "testing/RecordingUserInterface.h"

using namespace report;

namespace {

// A purlin of 6 m, end span of a three-span beam, with three load cases:
// gravity, suction and gravity with axial compression.
DesignInput ComputedPurlin(ShapeCode shape, int supportType) {
    DesignInput d;
    d.shapeCode = shape;
    d.thickness = 2;
    d.innerRadius = 3;
    d.dimH = 200, d.dimB = 70, d.dimC = 20;
    // The double-lip channel replaces H, B, C and thickness and adds D; shapes without an override
    // keep 200/70/20 at 2 mm.
    if (shape == ShapeCode::DoubleLipChannel) d.dimH = 250, d.dimB = 80, d.dimC = 18, d.dimD = 25, d.thickness = 2.5f;
    if (shape == ShapeCode::Sigma)
        d.dimH = 300, d.dimB = 75, d.dimD = 60, d.dimE = 100, d.dimF = 20, d.thickness = 2.5f;
    if (shape == ShapeCode::LippedZ) d.dimD = 62;
    d.allRadiiEqual = 1;
    d.radii.fill(3);
    d.steelGrade = 24, d.fyb = 350, d.fu = 420, d.steelName = "S350GD";
    d.formingK = 7;
    d.elementLength = 6000, d.lengthSpare = 6000, d.muY = 1;
    d.staticScheme = SchemeThreeSpanEnd;
    d.purlinPosition = 1;
    d.sheetThickness = 0.75f, d.ribHeight = 55, d.purlinSpacing = 1500, d.roofWidth = 12000;
    d.sheetInertia = 40, d.roofSlope = 10, d.fastenerSpacing = 300;
    d.supportType = static_cast<std::int16_t>(supportType);
    // The support check is on only for support type 0, which the second test relies on when it
    // looks for the bending and reaction interaction line.
    d.checkSupport = supportType == 0;
    d.loadCaseCount = 3;
    // Case 3 carries an axial force of -20 with gravity 1.2, matching the header's
    // gravity-with-compression case.
    const Real cases[3][3] = {{0, 1.5f, 0}, {0, 0.2f, 1.2f}, {-20, 1.2f, 0}};  // N, q_gr, q_ss
    for (int k = 1; k <= 3; ++k)
        for (int u : {2 * k - 1, 2 * k}) {
            d.axialForce[u] = cases[k - 1][0];
            d.gravityLoad[u] = cases[k - 1][1];
            d.suctionLoad[u] = cases[k - 1][2];
        }
    return d;
}

// "nan", "inf" (with a sign or not) as a word, or the "---" of a ratio that
// could not be formed.
bool HasUndefinedNumber(const std::string& text) {
    // A "---" anywhere counts, even inside a longer run of dashes.
    if (text.find("---") != std::string::npos) return true;
    std::size_t start = 0;
    while (start < text.size()) {
        // When no space remains, find gives npos and min clamps it to the size, so the last word
        // runs to the end and start passes the size, ending the loop.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string word = text.substr(start, end - start);
        // One leading sign is dropped so "-nan" and "+inf" match; rfind at position 0 is a prefix
        // test, so any word starting with nan or inf matches.
        if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.erase(0, 1);
        if (word.rfind("nan", 0) == 0 || word.rfind("inf", 0) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool EndsWithMark(const std::string& text) {
    for (const char* mark : {" < 1", " <= 1", " > 1", " > 1!", " < 1.25", " <= 1.25", " > 1.25", " > 1.25!"}) {
        const std::string m = mark;
        // The size check keeps compare within the text; any mark that is a suffix is enough, so
        // the order of the list does not matter.
        if (text.size() >= m.size() && text.compare(text.size() - m.size(), m.size(), m) == 0) return true;
    }
    return false;
}

// A computed run of one purlin, its supports answered as a user would.
struct ComputedRun {
    DesignInput input;
    SectionModel model;
    ComputeRecord record;
    bool ok = false;

    // Any failing step returns early and leaves ok false, so callers must assert ok before reading
    // model or record.
    explicit ComputedRun(const DesignInput& d) : input(d) {
        RecordingUserInterface ui;
        // The support window is answered with the strings a user would type: width 100 and end
        // distance 50.
        ui.onSupport = [](SupportWindowState& s) {
            s.width = "100";
            s.endDistance = "50";
        };
        if (!RunSectionStep(input, ui, model).ok()) return;
        // The input is shown as window texts and read back by ReadComputeRequest, so the loads
        // pass through the same text path a user's entries take.
        MainWindowTexts windowTexts = ShowDesignInput(input, {});
        ComputeEnvironment env;
        // Keeps the compute run from writing files.
        env.writeFiles = false;
        const Outcome<NormalLoads> loads = ReadComputeRequest(windowTexts, input, {}, ui);
        if (!loads.ok()) return;
        ok = RunComputeCommand(input, model, loads.value(), env, ui, record).run.ok();
    }
};

// The text records of a page description: the record line and its text.
std::vector<std::pair<std::string, std::string>> TextRecords(const std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, std::string>> out;
    // i + 1 < size guarantees a following text line. After a match i skips that text, so it is
    // never tested as a record; {"3,a","Hi","5,b"} gives one pair, and a trailing "3,x" is
    // dropped.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("3,", 0) == 0 || lines[i].rfind("13,", 0) == 0) {
            out.emplace_back(lines[i], lines[i + 1]);
            ++i;
        }
    return out;
}

}  // namespace

// The report ends with the summary of the results: its heading, one row per
// check with the governing row in bold, and the verdict of the summary as the
// last line. The English report speaks English where the composer used to
// write Polish words (the corrected moments, the table reference, the page
// number).
TEST(computed_report, summary_closes_the_report_in_its_language) {
    DesignInput input = ComputedPurlin(ShapeCode::LippedChannel, 0);
    // Slots 5 and 6 belong to load case 3, raising its gravity load from 1.2 to 6.
    input.gravityLoad[5] = input.gravityLoad[6] = 6;  // case 3 fails
    const ComputedRun run(input);
    ASSERT_TRUE(run.ok);
    const ResultsSummary summary = SummarizeResults(run.input, run.model, run.record.results, &run.record.supports);
    ASSERT_TRUE(summary.governing);
    ASSERT_FALSE(summary.satisfied());
    for (const int language : {LanguagePolish, LanguageEnglish}) {
        SCOPED_TRACE(LanguageFileName(language));
        ReportTextTables tables;
        RecordingUserInterface ui;
        ASSERT_TRUE(LoadReportTexts(tables, language, ORDU_DATA_DIR, ui));
        const ReportSources sources{run.input, run.model, run.record.results, run.record.supports, tables, "/opt", {}};
        const auto texts = TextRecords(BuildReport(sources).pageDescription);
        ASSERT_FALSE(texts.empty());
        // The verdict must be the very last text record of the report.
        EXPECT_EQ(texts.back().second, VerdictLine(summary, tables));
        const auto heading = std::find_if(texts.begin(), texts.end(), [&](const auto& t) {
            return t.second == tables.addedTexts[AddedText::SummaryTitle];
        });
        ASSERT_NE(heading, texts.end());
        // The rows: each begins with its load case; only the governing one is bold.
        int bold = 0, rows = 0;
        for (auto t = heading + 1; t != texts.end(); ++t) {
            // A row counts as bold when its record line contains ",700,5".
            const bool isBold = t->first.find(",700,5") != std::string::npos;
            // The scan stops at the verdict, so nothing after it is counted as a row.
            if (t->second == VerdictLine(summary, tables)) break;
            // The empty check matters because all_of is true on an empty text.
            const bool caseNumber = !t->second.empty() && std::all_of(t->second.begin(), t->second.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            });
            // Only text records whose line starts with "3,6.," and whose text is a bare case
            // number count as summary rows.
            if (t->first.rfind("3,6.,", 0) == 0 && caseNumber) ++rows, bold += isBold;
        }
        EXPECT_EQ(rows, static_cast<int>(summary.rows.size()));
        EXPECT_EQ(bold, 1);
        // The Polish-word scan runs for the English report alone.
        if (language != LanguageEnglish) continue;
        for (const auto& [record, text] : texts)
            for (const char* polish : {"skoryg", "Tabl.", "str. ", "przęsło", "podpora", "NIE "})
                EXPECT_EQ(text.find(polish), std::string::npos) << text;
    }
}

// The whole chain on computed results: every shape, supports through the
// flange (web crippling checked) and through the web. The report names every
// check, prints no undefined number, judges every ratio it prints, and reads
// back record by record.
TEST(computed_report, every_shape_composes_a_readable_report) {
    const std::filesystem::path data(ORDU_DATA_DIR);
    for (ShapeCode shape : kOfferedShapes) {
        for (int supportType : {0, 1}) {
            if (shape == ShapeCode::Sigma && supportType == 0) continue;  // the sigma rests on its web
            SCOPED_TRACE("shape " + std::to_string(ShapeNumber(shape)) + ", support type " +
                         std::to_string(supportType));
            DesignInput input = ComputedPurlin(shape, supportType);
            RecordingUserInterface ui;
            ui.onSupport = [](SupportWindowState& s) {
                s.width = "100";
                s.endDistance = "50";
            };
            SectionModel model;
            ASSERT_TRUE(RunSectionStep(input, ui, model).ok());
            MainWindowTexts windowTexts = ShowDesignInput(input, {});
            ComputeEnvironment env;
            env.writeFiles = false;
            ComputeRecord record;
            const Outcome<NormalLoads> loads = ReadComputeRequest(windowTexts, input, {}, ui);
            ASSERT_TRUE(loads.ok());
            const ComputeOutcome outcome = RunComputeCommand(input, model, loads.value(), env, ui, record);
            ASSERT_TRUE(outcome.run.ok()) << (outcome.run.stopped() ? outcome.run.stop().message.text : "");

            ReportTextTables tables;
            ASSERT_TRUE(LoadReportTexts(tables, LanguagePolish, data, ui));
            const ReportSources sources{input, model, record.results, record.supports, tables, "/opt/ordu", {}};
            const ComposedReport report = BuildReport(sources);

            std::vector<std::string> texts;
            const auto& lines = report.pageDescription;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // Every line must normalise and yield a record code, otherwise the test fails on
                // that line.
                const auto fixed = pageformat::LineNormaliser::normalise(lines[i]);
                ASSERT_TRUE(fixed) << lines[i];
                const auto code = pageformat::recordCode(*fixed);
                ASSERT_TRUE(code) << lines[i];
                // Codes 3 and 13 are followed by their text line and code 5 by one line that is
                // skipped; any other code is a single line.
                if (*code == 3 || *code == 13) {
                    ASSERT_TRUE(pageformat::readTextRecord(*fixed)) << lines[i];
                    ASSERT_LT(i + 1, lines.size());
                    texts.push_back(lines[++i]);
                } else if (*code == 5) {
                    ASSERT_TRUE(pageformat::readBitmapRecord(*fixed)) << lines[i];
                    ++i;
                }
            }
            int ratioLines = 0;
            for (const auto& t : texts) {
                EXPECT_FALSE(HasUndefinedNumber(t)) << t;
                // Ratio lines contain " / 350.0 = " (350 is the fyb set in ComputedPurlin) or
                // start with " = "; only those without MPa and with " < " are counted.
                if (t.find(" / 350.0 = ") != std::string::npos || t.rfind(" = ", 0) == 0) {
                    if (t.find("MPa") == std::string::npos && t.find(" < ") != std::string::npos) ++ratioLines;
                }
            }
            EXPECT_GT(ratioLines, 0);
            for (int u = 1; u <= record.results.CheckCount; ++u) {
                // Checks come in pairs per load case: u = 1, 2 give k = 1 and u = 3, 4 give k = 2.
                const int k = (u + 1) / 2;
                // Odd checks expect the heading ending " = PRZEKRÓJ s". Even checks expect no
                // space before "=" and the governing support appended after "PRZEKRÓJ".
                const std::string heading = u % 2 ? "Przypadek obciążenia " + std::to_string(k) + " = PRZEKRÓJ s"
                                                  : "Przypadek obciążenia " + std::to_string(k) + "= PRZEKRÓJ" +
                                                        record.results.Check[u].GoverningSupport;
                EXPECT_NE(std::find(texts.begin(), texts.end(), heading), texts.end()) << heading;
            }
            // every stress ratio line carries its mark
            for (const auto& t : texts)
                if (t.find(" / 350.0 = ") != std::string::npos) {
                    // Every stress ratio line must end with one of the marks EndsWithMark accepts.
                    EXPECT_TRUE(EndsWithMark(t)) << t;
                }
            // The interaction line is expected only when the support check is on, that is for
            // support type 0.
            if (supportType == 0) {
                const std::string combined = "Sprawdzenie interakcji zginania i reakcji na podporze A 1";
                EXPECT_NE(std::find(texts.begin(), texts.end(), combined), texts.end());
            }
        }
    }
}

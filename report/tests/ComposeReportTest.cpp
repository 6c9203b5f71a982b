#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "input/NumberText.h"
#include "pageformat/LineNormaliser.h"
#include "pageformat/PageDescription.h"
#include "pageformat/PageRecords.h"
#include "platform/Cp1250.h"
#include "report/ReportRatios.h"
#include "report/ReportSheet.h"
#include "testing/ReportExample.h"

using namespace report;
using Lines = std::vector<std::string>;

namespace {

constexpr Real kMillimetre = 0.051f;  // positions are written to 0.1 mm

class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("report-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A text record of the galley: its fixed-form fields and its text.
struct TextAt {
    std::optional<Real> x, y;
    std::string record;
    std::string text;
};

std::vector<TextAt> Texts(const Lines& lines) {
    std::vector<TextAt> out;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].rfind("3,", 0) != 0) continue;
        const auto fixed = pageformat::LineNormaliser::normalise(lines[i]);
        const auto record = fixed ? pageformat::readTextRecord(*fixed) : std::nullopt;
        if (!record) continue;
        TextAt t;
        if (record->x && record->x->base == pageformat::CoordBase::Absolute) t.x = record->x->value;
        if (record->y && record->y->base == pageformat::CoordBase::Absolute) t.y = record->y->value;
        t.record = lines[i];
        t.text = lines[i + 1];
        out.push_back(t);
        ++i;
    }
    return out;
}

const TextAt* FindText(const std::vector<TextAt>& texts, const std::string& text) {
    for (const auto& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

const Lines kFrame{"14,178.,0.,0,1",  "14,178.,0.1,1",
                   "14,178.,$0,0",    "14,178.,$-0.1,1",
                   "14,0.,0.,0",      "14,177.,0.,1",
                   "14,177.,20.5,1",  "14,0.,20.5,1",
                   "14,0.,0.,1",      "14,143.,20.5,0",
                   "14,143.,0.,1",    "14,24.,0.,0",
                   "14,24.,20.5,1",   "14,24.,11.,0",
                   "14,143.,11.,1",   "3,145.,7.0,1,1.6,3.5,1.,0.,0,0,0,400,5",
                   "07/03/26  09:05", "13,145.,13.0,1,1.6,3.5,1.,0.,0,0,0,400,5",
                   "str. 1",          "3,144.5,19.0,1,1.35,2.8,1.,0.,0,0,0,400,5",
                   "Ordu v.1.2.5"};
const Lines kFrameEnd{"14,0.,15.,0",
                      "14,0.,$-1.,1",
                      "14,177.,$-1,1",
                      "14,177.,15.,1",
                      "14,0.,$-9.,0",
                      "14,177.,$-9.,1,1",
                      "3,26.,5.4,1,2.5,4.5,1.,0.,0,0,0,700,5",
                      "Hala magazynowa",
                      "3,26.,10.,1,1.7,3.8,",
                      "Płatew dachowa P1",
                      "3,26.,18.5,1,1.45,3.,1.,0.,0,0,0,400,5",
                      "EN 1993-1-3, EN 1993-1-5, EN 1993-1-1",
                      "3,5.,$-3.3,1,1.7,3.5,1.,0.,0,0,0,400,5",
                      "Ordu - płatwie cienkościenne wg PN-EN 1993-1-3, PN-EN 1993-1-5 i PN-EN 1993-1-1",
                      "9,10.",
                      "3,5.,34.",
                      " "};

Lines Concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(compose_report, page_frame_records_with_and_without_a_logo) {
    ReportExample e = MakeReportExample();
    ScratchFolder folder;
    e.folder = folder.path();
    const ComposedReport without = BuildReport(e.sources());
    EXPECT_EQ(without.continuationTemplate, Concat(kFrame, kFrameEnd));

    std::ofstream(folder.path() / "Kmlogo.cfg") << "Logo.bmp\r\n20.0   szerokosc [mm]\r\n16  wysokosc [mm]\r\n";
    const ComposedReport with = BuildReport(e.sources());
    const Lines logo{"5,3.0,2.0,20.0,16.0", folder.path().generic_string() + "/Logo.bmp"};
    EXPECT_EQ(with.continuationTemplate, Concat(Concat(kFrame, logo), kFrameEnd));
    // The first file starts with the same frame and goes on with the body.
    ASSERT_GT(with.pageDescription.size(), with.continuationTemplate.size());
    EXPECT_TRUE(
        std::equal(with.continuationTemplate.begin(), with.continuationTemplate.end(), with.pageDescription.begin()));
    EXPECT_EQ(with.pageDescription[with.continuationTemplate.size()], "5,2.,21.0,45.,45.");

    // A logo description without its height, or with a size that is not a
    // number, leaves the cell empty rather than placing a picture of no size.
    for (const char* broken : {"Logo.bmp\r\n20.0\r\n", "Logo.bmp\r\nszerokosc 20\r\n16\r\n"}) {
        std::ofstream(folder.path() / "Kmlogo.cfg", std::ios::trunc) << broken;
        EXPECT_EQ(BuildReport(e.sources()).continuationTemplate, Concat(kFrame, kFrameEnd)) << broken;
    }
}

// A logo no page can hold would fail the whole print; it is left out and the
// user is told which file gave its size.
TEST(compose_report, a_logo_size_no_page_can_hold_is_left_out_naming_kmlogo_cfg) {
    ReportExample e = MakeReportExample();
    ScratchFolder folder;
    e.folder = folder.path();
    for (const char* size : {"500.0\r\n16", "20.0\r\n400", "0\r\n16", "-5\r\n16"}) {
        std::ofstream(folder.path() / "Kmlogo.cfg", std::ios::trunc) << "Logo.bmp\r\n" << size << "\r\n";
        RecordingUserInterface ui;
        const auto outcome = ComposeReport(e.sources(), ui);
        ASSERT_TRUE(outcome.ok()) << size;
        EXPECT_EQ(outcome.value().continuationTemplate, Concat(kFrame, kFrameEnd)) << size;
        ASSERT_EQ(ui.messages.size(), 1u) << size;
        EXPECT_EQ(ui.messages[0].text.rfind(
                      "Rozmiar logo podany w pliku „" + (folder.path() / "Kmlogo.cfg").string() + "” (szerokość ", 0),
                  0u)
            << ui.messages[0].text;
    }
}

TEST(compose_report, section_dimensions_by_shape) {
    const struct {
        const char* name;
        ShapeCode shape;
        std::int16_t radiiEqual;
        Lines labels;
    } rows[] = {
        {"lipped channel", ShapeCode::LippedChannel, 1, {"h  = ", "b  = ", "c  = ", "t   = ", "r  = "}},
        {"lipped channel, separate radius",
         ShapeCode::LippedChannel,
         0,
         {"h  = ", "b  = ", "c  = ", "t   = ", "r  = ", "r1 = "}},
        {"C+",
         ShapeCode::DoubleLipChannel,
         0,
         {"h  = ", "b  = ", "D  = ", "dy  = ", "t   = ", "r  = ", "r1 = ", "r2 = ", "a"}},
        {"sigma", ShapeCode::Sigma, 1, {"h  = ", "b  = ", "D  = ", "E  = ", "F  = ", "c  = ", "t   = ", "r  = "}},
        {"Z+", ShapeCode::LippedZ, 1, {"h  = ", "b1 = ", "b2 = ", "cz  = ", "t   = ", "r  = ", "a"}},
    };
    for (const auto& row : rows) {
        ReportExample e = MakeReportExample();
        e.input.shapeCode = row.shape;
        e.input.allRadiiEqual = row.radiiEqual;
        e.input.bendAngle = 45;
        const auto texts = Texts(e.body());
        std::vector<const TextAt*> column;
        for (const auto& t : texts)
            if (t.x && *t.x == 130) column.push_back(&t);
        ASSERT_EQ(column.size(), row.labels.size()) << row.name;
        for (std::size_t i = 0; i < column.size(); ++i) {
            EXPECT_EQ(column[i]->text.rfind(row.labels[i], 0), 0u) << row.name << ": " << column[i]->text;
            ASSERT_TRUE(column[i]->y);
            EXPECT_NEAR(*column[i]->y, 30 + 3.5f * static_cast<Real>(i), kMillimetre) << row.name;
        }
        if (row.labels.back() == "a") {
            EXPECT_NE(column.back()->record.find(",400,2"), std::string::npos) << "alpha in the Symbol face";
        }
    }
    ReportExample e = MakeReportExample();
    EXPECT_NE(FindText(Texts(e.body()), "h  = 200.0 mm"), nullptr);
}

TEST(compose_report, block_positions_and_report_y) {
    ReportExample e = MakeReportExample();
    const auto texts = Texts(e.body());
    const struct {
        const char* text;
        Real x, y;
    } rows[] = {
        {"Charakterystyki geometryczne przekroju brutto", 3, 80},
        {"Pole przekroju:  ", 6, 84.5f},
        {"Pas swobodny ze współpracującą częścią środnika:  ", 6, 84.5f + 7 * 3.5f + 3.6f},
        {"Materiał:  stal S350GD", 3, 112.6f + 4.5f},
        {"Dach i pokrycie z blachy trapezowej", 3, 117.1f + 5},
        {"Schemat statyczny i dane elementu", 3, 145.6f},
        {"Płatew pośrednia  (k = 2)", 6, 149.6f},
        {"Przęsło skrajne belki trzyprzęsłowej. Płatew bez stężeń bocznych", 6, 153.2f},
        {"Obciążenia  (2 przypadki obciążenia)", 3, 188},
        {" 1.", 3, 192},
    };
    for (const auto& row : rows) {
        const TextAt* t = FindText(texts, row.text);
        ASSERT_NE(t, nullptr) << row.text;
        ASSERT_TRUE(t->x && t->y) << row.text;
        EXPECT_NEAR(*t->x, row.x, kMillimetre) << row.text;
        EXPECT_NEAR(*t->y, row.y, kMillimetre) << row.text;
    }
    // The scheme picture stands 2 mm above the heading's baseline.
    const Lines body = e.body();
    EXPECT_NE(std::find(body.begin(), body.end(), "5,112.,143.6,55.,10."), body.end());
    // The load picture of case 1: 3.1 mm above the load case line.
    const auto picture = std::find(body.begin(), body.end(), "5,139.,188.9,33.,31.7");
    ASSERT_NE(picture, body.end());
    EXPECT_EQ(*(picture + 1), "/opt/ordu/OrduSily1.bmp");
}

TEST(compose_report, keep_together_records) {
    ReportExample e = MakeReportExample();
    Lines keep;
    for (const auto& line : e.body())
        if (line.rfind("15,", 0) == 0) {
            const auto second = line.find(',', 3);
            keep.push_back(second == std::string::npos ? line : line.substr(0, second + 1));
        }
    const Lines expected{
        // the loads heading with the first load case; load case 1: span
        // (gravity) with its two supports and its moments, support with uplift length
        "15,41.0,", "15,35.", "15,14.0,", "15,12.0,", "15,10.", "15,10.", "15,12.0,", "15,5.0,",
        // load case 2 under compression: l'fz lines
        "15,35.", "15,14.0,", "15,12.0,", "15,5.0,", "15,10.", "15,10.", "15,12.0,", "15,5.0,", "15,5.0,",
        // the title of the results; check 1: its heading, each flange's
        // stress block (the stress formula's record, then the block's height)
        "15,44.0,", "15,38.0,", "15,15.0,", "15,25.0,", "15,15.0,", "15,25.0,",
        // check 2: stresses, both supports' combined checks, the note that the
        // free flange is compressed kept with the buckling check after it
        "15,38.0,", "15,15.0,", "15,25.0,", "15,15.0,", "15,25.0,", "15,31.0,", "15,31.0,", "15,44.0,", "15,34.0,",
        // check 3 adds the interaction check
        "15,38.0,", "15,15.0,", "15,25.0,", "15,15.0,", "15,25.0,", "15,34.0,",
        // check 4: supports, the note with the interaction, free flange buckling
        "15,38.0,", "15,15.0,", "15,25.0,", "15,15.0,", "15,25.0,", "15,31.0,", "15,31.0,", "15,44.0,", "15,34.0,",
        "15,34.0,",
        // the summary of the results: heading, column heads, six rows (the
        // span and the supports A and B of each case) and a verdict naming
        // four failing ratios on two lines
        "15,58.0,"};
    EXPECT_EQ(keep, expected);
    // A stability keep-together names the line it guards.
    const Lines body = e.body();
    const auto first =
        std::find_if(body.begin(), body.end(), [](const std::string& l) { return l.rfind("15,12.0,", 0) == 0; });
    ASSERT_NE(first, body.end());
    EXPECT_EQ(*first, "15,12.0,240.3");
    EXPECT_EQ(*(first + 1), "3,6.,240.3,1,1.45,3.0,1.,0.,0,1,0,400,5");
    EXPECT_EQ(*(first + 2), "Przekrój s");
}

TEST(compose_report, check_headings_in_both_languages) {
    const struct {
        int language;
        const char* span;
        const char* support;
        const char* stability;
    } rows[] = {
        {LanguagePolish, "Przypadek obciążenia 1 = PRZEKRÓJ s", "Przypadek obciążenia 2= PRZEKRÓJ 2", "Przekrój s"},
        {LanguageEnglish, "Load case 1 = SECTION s", "Load case 2= SECTION 2", "Section s"},
    };
    for (const auto& row : rows) {
        const auto texts = Texts(MakeReportExample(row.language).body());
        const TextAt* span = FindText(texts, row.span);
        ASSERT_NE(span, nullptr) << row.span;
        EXPECT_EQ(span->record.substr(span->record.find(",1,")), ",1,1.5,3.2,1.,0.,0,0,0,400,5");
        EXPECT_NE(FindText(texts, row.support), nullptr) << row.support;
        EXPECT_NE(FindText(texts, row.stability), nullptr) << row.stability;
    }
}

TEST(compose_report, simply_supported_beam_skips_the_support_position) {
    ReportExample e = MakeReportExample(LanguagePolish, SchemeSimple, 1);
    const ComposedReport report = BuildReport(e.sources());
    const auto texts = Texts(report.pageDescription);
    EXPECT_NE(FindText(texts, "Przypadek obciążenia 1 = PRZEKRÓJ s"), nullptr);
    for (const auto& t : texts) {
        EXPECT_EQ(t.text.find("PRZEKRÓJ 2"), std::string::npos);
        EXPECT_NE(t.text, "Przekrój s") << "scheme 100 has no stability heading line";
    }
    // The supports' combined checks follow the span check, and the empty
    // support position still moves the galley by 4.5 + 4.1 mm.
    const TextAt* last = nullptr;
    const TextAt* summary = FindText(texts, "Podsumowanie wyników");
    ASSERT_NE(summary, nullptr);
    for (const auto& t : texts) {
        if (&t == summary) break;
        if (t.y) last = &t;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_NE(FindText(texts, "Sprawdzenie interakcji zginania i reakcji na podporze B 1"), nullptr);
    // The last line of the checks is the supports' combined check, a formula
    // line with room of 4 mm kept under its fractions; the summary follows
    // 9 mm lower.
    EXPECT_NE(last->text.find(" < 1.25"), std::string::npos) << last->text;
    EXPECT_NEAR(*summary->y - *last->y, 4 + 8.6f + 9, kMillimetre);
    // one load case: two blanks instead of its number
    EXPECT_NE(FindText(texts, "  "), nullptr);
    EXPECT_NE(FindText(texts, "Obciążenia:"), nullptr);
}

TEST(compose_report, user_changes_are_noted_after_their_line) {
    const std::string note = "   (wartości zmienione przez użytkownika)";
    for (int scheme : {100, 200, 300, 400}) {
        ReportExample e = MakeReportExample(LanguagePolish, scheme, 1);
        e.results.MomentsEdited[1] = true;
        e.results.FlangeCoeffsEdited = true;
        const auto texts = Texts(e.body());
        EXPECT_NE(FindText(texts, "M1y = 0.000 kNm     M2y = 5.400 kNm     Msy = -4.320 kNm" + note), nullptr)
            << scheme;
        // the coefficient line ends with the last coefficient and the note
        const auto coefficient =
            std::find_if(texts.begin() + 1, texts.end(), [&](const TextAt& t) { return t.text == note; });
        ASSERT_NE(coefficient, texts.end()) << scheme;
        EXPECT_EQ((coefficient - 1)->text, scheme == 100 ? " = 0.0703" : " = -0.1250") << scheme;
    }
}

TEST(compose_report, stress_check_formula_numbers_and_mark) {
    // W_eff,y,g chosen so that sigma/fyb lands either side of the bounds.
    const struct {
        Real weffTop;
        const char* ending;
    } rows[] = {{35000, " = 0.563 < 1"}, {19800, " <= 1"}, {19200, " > 1"}, {18000, " > 1!"}};
    for (const auto& row : rows) {
        ReportExample e = MakeReportExample();
        e.results.Check[1].WeffTop = row.weffTop;
        const auto texts = Texts(e.body());
        const auto heading = std::find_if(texts.begin(), texts.end(), [](const TextAt& t) {
            return t.text == "Sprawdzenie nośności przekroju - pas połączony z blachą (10.3a)";
        });
        ASSERT_NE(heading, texts.end());
        const auto ratio = std::find_if(
            heading, texts.end(), [](const TextAt& t) { return t.text.find(" / 350.0 = ") != std::string::npos; });
        ASSERT_NE(ratio, texts.end());
        const std::string& line = ratio->text;
        const std::string ending = row.ending;
        ASSERT_GE(line.size(), ending.size());
        EXPECT_EQ(line.substr(line.size() - ending.size()), ending) << line;
    }
    ReportExample e = MakeReportExample();
    const auto texts = Texts(e.body());
    EXPECT_NE(FindText(texts, " = 197.1 MPa"), nullptr);
    EXPECT_NE(FindText(texts, " = 197.1 / 350.0 = 0.563 < 1"), nullptr);
}

TEST(compose_report, formula_line_draws_its_fraction_bars) {
    ReportExample e = MakeReportExample();
    const Lines body = e.body();
    const auto heading =
        std::find(body.begin(), body.end(), "Sprawdzenie nośności przekroju - pas połączony z blachą (10.3a)");
    ASSERT_NE(heading, body.end());
    // First fraction bar after the heading: a move and a draw at one y, the
    // numerator "N" above and the denominator "A" below it.
    const auto move = std::find_if(heading, body.end(), [](const std::string& l) { return l.rfind("1,", 0) == 0; });
    ASSERT_NE(move, body.end());
    const auto fixedMove = pageformat::LineNormaliser::normalise(*move);
    const auto fixedDraw = pageformat::LineNormaliser::normalise(*(move + 1));
    const auto a = pageformat::readLineRecord(*fixedMove, false);
    const auto b = pageformat::readLineRecord(*fixedDraw, false);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->drawFlag, 0);
    EXPECT_EQ(b->drawFlag, 1);
    EXPECT_EQ(a->y->value, b->y->value);
    EXPECT_LT(a->x->value, b->x->value);
    const auto after = Texts(Lines(move + 2, body.end()));
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[0].text, "N");
    EXPECT_LT(*after[0].y, a->y->value);
    EXPECT_EQ(after[1].text, "A");
    EXPECT_GT(*after[1].y, a->y->value);
}

TEST(compose_report, compression_adds_the_buckling_lines_and_checks) {
    ReportExample e = MakeReportExample();
    const auto texts = Texts(e.body());
    EXPECT_NE(FindText(texts, "   N = -20.00 kN (ściskanie)    q"), nullptr);
    EXPECT_NE(FindText(texts, " =  0.660  (Timoshenko)"), nullptr);
    EXPECT_NE(FindText(texts, "Sprawdzenie stateczności elementu ściskanego i zginanego"), nullptr);
    // load case 1 (no axial force) has neither
    const auto first =
        std::find_if(texts.begin(), texts.end(), [](const TextAt& t) { return t.text == "   N = +0.00 kN    q"; });
    EXPECT_NE(first, texts.end());
}

// The example composed into files: every record line reads as a record of
// its code, each text and bitmap record has its follow-on line, and the files
// are code page 1250 with CR LF.
TEST(compose_report, example_files_read_back_as_page_descriptions) {
    ReportExample e = MakeReportExample();
    ScratchFolder folder;
    e.folder = folder.path();
    RecordingUserInterface ui;
    ASSERT_TRUE(ComposeReport(e.sources(), ui).ok());
    EXPECT_TRUE(ui.messages.empty());

    for (const char* name : {"KmE1.wyd", "KmE.wyd"}) {
        std::ifstream in(folder.path() / name, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        EXPECT_EQ(bytes.find("\n", 0), bytes.find("\r\n") + 1);
        if (std::string(name) == "KmE.wyd") {
            EXPECT_NE(bytes.find(Utf8ToCp1250("PRZEKRÓJ")), std::string::npos);
            EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "no UTF-8 on disk";
        }

        auto description = pageformat::PageDescription::load(folder.path() / name);
        ASSERT_TRUE(description) << name;
        int records = 0;
        while (auto line = description->next()) {
            const auto fixed = pageformat::LineNormaliser::normalise(*line);
            ASSERT_TRUE(fixed) << *line;
            const auto code = pageformat::recordCode(*fixed);
            ASSERT_TRUE(code && *code >= 1 && *code <= 15) << *line;
            ++records;
            switch (*code) {
            case 1:
            case 14: EXPECT_TRUE(pageformat::readLineRecord(*fixed, *code == 14)) << *line; break;
            case 3:
            case 13:
                EXPECT_TRUE(pageformat::readTextRecord(*fixed)) << *line;
                ASSERT_TRUE(description->next()) << "text of " << *line;
                break;
            case 5:
                EXPECT_TRUE(pageformat::readBitmapRecord(*fixed)) << *line;
                ASSERT_TRUE(description->next()) << "path of " << *line;
                break;
            case 9:
            case 15: EXPECT_TRUE(pageformat::readLongValue(*fixed)) << *line; break;
            default: ADD_FAILURE() << "the report writes no record " << *code;
            }
        }
        EXPECT_GT(records, 0);
    }
}

TEST(compose_report, picture_paths_the_engine_cannot_use_are_told) {
    ScratchFolder scratch;
    const std::filesystem::path deep = scratch.path() / std::string(200, 'a') / std::string(60, 'b');
    std::filesystem::create_directories(deep);
    ReportExample e = MakeReportExample(LanguagePolish, SchemeSimple, 1);
    e.folder = deep;
    RecordingUserInterface ui;
    const auto outcome = ComposeReport(e.sources(), ui);
    ASSERT_TRUE(outcome.ok());
    const ComposedReport& composed = outcome.value();
    EXPECT_TRUE(std::filesystem::exists(deep / "KmE.wyd"));
    const std::string folder = deep.generic_string();
    const Lines expected{folder + "/Kmrysrob.bmp", folder + "/Kmrob2.bmp", folder + "/Schukr.bmp",
                         folder + "/OrduSily1.bmp"};
    EXPECT_EQ(composed.unusablePicturePaths, expected);
    ASSERT_EQ(ui.messages.size(), 1u);
    std::string text = "Ścieżka rysunku jest za długa (ponad 255 znaków) lub zawiera znaki spoza strony kodowej 1250;"
                       "\rrysunek nie zostanie wydrukowany:";
    for (const auto& p : expected) text += "\r" + p;
    text += "\rZainstaluj program w folderze o krótszej nazwie.";
    EXPECT_EQ(ui.messages[0], (Message{text, MessageIcon::Warning, kReportCaption}));
}

TEST(compose_report, a_report_that_cannot_be_written_is_told) {
    ScratchFolder scratch;
    ReportExample e = MakeReportExample();
    e.folder = scratch.path() / "missing";
    RecordingUserInterface ui;
    const auto outcome = ComposeReport(e.sources(), ui);
    ASSERT_TRUE(outcome.stopped());
    EXPECT_TRUE(ui.messages.empty());
    const Message& told = outcome.stop().message;
    EXPECT_EQ(told.text.rfind("Nie można zapisać raportu:\r", 0), 0u);
    EXPECT_EQ(told.icon, MessageIcon::Error);
    EXPECT_EQ(told.caption, kReportCaption);
}

// Without its texts the report would be bare numbers: it is not composed, and
// the report of an earlier run stays as it was.
TEST(compose_report, no_report_is_composed_without_its_texts) {
    ScratchFolder scratch;
    ReportExample e = MakeReportExample();
    e.folder = scratch.path();
    e.texts = ReportTextTables{};
    std::ofstream(scratch.path() / "KmE.wyd", std::ios::binary) << "earlier report";
    RecordingUserInterface ui;
    const auto outcome = ComposeReport(e.sources(), ui);
    ASSERT_TRUE(outcome.stopped());
    EXPECT_EQ(outcome.stop().message, (Message{kNoReportTextsText, MessageIcon::Error, kReportCaption}));
    std::ifstream kept(scratch.path() / "KmE.wyd", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "earlier report");
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "KmE1.wyd"));
}

// Large numbers make the free flange's stress line longer than the page: its
// numbers go to a line of their own instead of running past the frame.
TEST(compose_report, long_formula_lines_take_their_numbers_to_the_next_line) {
    ReportExample e = MakeReportExample();
    e.input.axialForce[2] = -12345.67f;
    e.results.Check[2].MxCorr = 8.6e9f;
    const auto texts = Texts(e.body());
    for (const auto& t : texts) {
        if (t.x) {
            EXPECT_LT(*t.x, 172.0f) << t.text;
        }
    }
    const auto heading = std::find_if(texts.begin(), texts.end(), [](const TextAt& t) {
        return t.text == "Sprawdzenie nośności pasa swobodnego (10.3b)";
    });
    ASSERT_NE(heading, texts.end());
    const auto second = std::find_if(heading + 1, texts.end(), [](const TextAt& t) {
        return t.text == "Sprawdzenie nośności pasa swobodnego (10.3b)";
    });
    ASSERT_NE(second, texts.end());  // the support check's free flange
    const auto numbers = std::find_if(second, texts.end(), [](const TextAt& t) { return t.text == "= "; });
    ASSERT_NE(numbers, texts.end());
    EXPECT_NEAR(*numbers->x, 10, kMillimetre);
    EXPECT_NEAR(*numbers->y, *second->y + 7 + 12, kMillimetre);
    // The block is kept together with the height of its extra line.
    const Lines body = e.body();
    const auto title = std::find(body.begin(), body.end(), "Sprawdzenie nośności pasa swobodnego (10.3b)");
    ASSERT_NE(title, body.end());
    const auto wrappedTitle = std::find(title + 1, body.end(), "Sprawdzenie nośności pasa swobodnego (10.3b)");
    ASSERT_NE(wrappedTitle, body.end());
    EXPECT_EQ(*(wrappedTitle - 2), "15,37.0," + FormatY(*second->y));
}

// Compute leaves no effective section for the support position of a simply
// supported beam: the combined checks of its supports take the moment
// resistance of the span check they are printed under, never a zero that
// would judge a support without moment as failed.
TEST(compose_report, simple_beam_supports_use_the_span_moment_resistance) {
    ReportExample e = MakeReportExample(LanguagePolish, SchemeSimple, 1);
    e.results.Check[2].WeffTop = 0;
    e.results.Check[2].WeffBottom = 0;
    e.input.supports[2].SupportMoment = 0;
    const auto texts = Texts(e.body());
    const auto heading = std::find_if(texts.begin(), texts.end(), [](const TextAt& t) {
        return t.text == "Sprawdzenie interakcji zginania i reakcji na podporze B 1";
    });
    ASSERT_NE(heading, texts.end());
    // M_c,Rd = min(35000, 32000) mm3 * 350 MPa = 11.20 kNm, as for support A
    std::vector<std::string> after;
    for (auto t = heading + 1; t != texts.end(); ++t) after.push_back(t->text);
    EXPECT_NE(std::find(after.begin(), after.end(), "11.20"), after.end());
    EXPECT_NE(std::find(after.begin(), after.end(), " = 0.00 < 1"), after.end());
    for (const auto& text : after) {
        EXPECT_EQ(text.find("---"), std::string::npos) << text;
        EXPECT_EQ(text.find("!"), std::string::npos) << text;
    }
}

namespace {

// The print engine's page break on the galley, for a page whose body ends at
// `bottom` (mm): a keep-together record breaks the page when the last drawn
// position plus its height passes the bottom, a record drawn below the bottom
// moves to the next page. Breaks are looked for from line `from` on.
// Returns the last text printed on the page.
std::string LastTextOnPage(const Lines& body, std::size_t from, Real bottom) {
    std::string last;
    Real current = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const std::string& line = body[i];
        std::vector<std::string> f;
        for (std::size_t start = 0;;) {
            const auto comma = line.find(',', start);
            f.push_back(line.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        const bool absoluteY = f.size() > 2 && !f[2].empty() && f[2][0] != '@' && f[2][0] != '$';
        const bool breaks = i >= from;
        if (f[0] == "15" && f.size() > 1) {
            if (breaks && current + std::stof(f[1]) > bottom) return last;
        } else if ((f[0] == "3" || f[0] == "1") && absoluteY) {
            const Real y = std::stof(f[2]);
            if (breaks && y > bottom) return last;
            current = y;
        }
        if (f[0] == "3" && i + 1 < body.size()) {
            if (absoluteY) last = body[i + 1];
            ++i;
        }
    }
    return last;
}

}  // namespace

// Wherever the page ends within the loads, the stability data and the
// results, it never ends on a heading: the headings of the loads and of the
// results, the moments' and the stability data's headings, a check heading,
// a check's own heading or the note that the free flange is compressed
// always goes over with what it introduces. Every galley position from the
// loads on is tried as the foot of the page, with compression in load case 2
// and supports checked.
TEST(compose_report, no_page_of_the_report_ends_on_a_heading) {
    for (int scheme : {static_cast<int>(SchemeThreeSpanEnd), static_cast<int>(SchemeSimple), 0}) {
        SCOPED_TRACE("scheme " + std::to_string(scheme));
        ReportExample e = MakeReportExample(LanguagePolish, scheme == 0 ? SchemeThreeSpanEnd : scheme, 2);
        if (scheme == 0) {  // numbers too long for the free flange's formula line of check 2
            e.input.axialForce[2] = -12345.67f;
            e.results.Check[2].MxCorr = 8.6e9f;
        }
        const ComposedReport report = BuildReport(e.sources());
        const Lines& body = report.pageDescription;
        const auto& t = e.texts.titleTexts;
        const auto& r = e.texts.reportTexts;
        const std::vector<std::string> headings{t[5], r[51], r[49] + ":", r[83] + " s", r[83] + " 2"};
        const std::string loads = t[4] + "  (2" + r[22];
        const auto start = std::find(body.begin(), body.end(), loads);
        ASSERT_NE(start, body.end());
        const std::size_t from = static_cast<std::size_t>(start - body.begin()) - 2;  // its keep-together
        const std::string& record = *(start - 1);                                     // "3,3.,<y>,..."
        const auto yField = record.find(',', 2) + 1;
        const Real top = std::stof(record.substr(yField, record.find(',', yField) - yField));
        ASSERT_GT(report.finalReportY, top + 100);  // the results fill more than a page's foot
        for (Real bottom = top + 2; bottom < report.finalReportY; bottom += 0.5f) {
            const std::string last = LastTextOnPage(body, from, bottom);
            const bool heading = last == loads || last.rfind(t[6], 0) == 0 || last.rfind("Sprawdzenie", 0) == 0 ||
                                 std::find(headings.begin(), headings.end(), last) != headings.end();
            EXPECT_FALSE(heading) << "page foot at " << bottom << " mm ends on \"" << last << "\"";
        }
    }
}

// Every label names the value printed with it: the free-flange factor of the
// interaction is k_yz,d (KFlange) for every shape and its value stands in the
// load block under compression; the lipped Z's free-flange stress divides by
// W_fz2; the support combination takes the magnitude of the support moment.
TEST(compose_report, labels_match_their_values) {
    // The texts of a report as one string, each text followed by "~".
    auto joined = [](const ReportExample& e) {
        std::string all;
        for (const auto& t : Texts(e.body())) all += t.text + "~";
        return all;
    };
    const ReportExample channel = MakeReportExample();
    ASSERT_LT(channel.input.axialForce[3], 0);
    const std::string c = joined(channel);
    EXPECT_NE(c.find("~k~yz,d~ ~ = " + FormatDot(channel.results.Check[3].KFlange, "#0.000") + "~"), std::string::npos);
    EXPECT_NE(c.find("~k~yz,d~ ~ |M~fz,Ed~"), std::string::npos) << "the interaction's free-flange term";
    EXPECT_EQ(c.find("~zz~"), std::string::npos);
    EXPECT_NE(c.find("~|M~y,Ed~ ~|~"), std::string::npos) << "the support combination";
    EXPECT_EQ(c.find("~M~y,Ed~ ~~"), std::string::npos);
    // k_R |M_fz| / W of the free flange's stress (10.3b).
    const std::string channelTerm = "~ |M~fz~ ~|~W~fz~ ~";
    const std::string zedTerm = "~ |M~fz~ ~|~W~fz2~ ~";
    EXPECT_NE(c.find(channelTerm), std::string::npos) << "a channel's free flange";
    EXPECT_EQ(c.find(zedTerm), std::string::npos);

    ReportExample zed = MakeReportExample();
    zed.input.shapeCode = zed.section.shapeCode = ShapeCode::LippedZ;
    const std::string z = joined(zed);
    EXPECT_EQ(z.find(channelTerm), std::string::npos);
    EXPECT_NE(z.find(zedTerm), std::string::npos) << "the lipped Z's free flange";
}

// A header longer than its cell is printed narrower, or cut, so that it never
// runs over the divider into the date or wraps over the logo.
TEST(compose_report, long_headers_stay_in_their_cells) {
    ReportExample e = MakeReportExample();
    e.input.header1 = std::string(50, 'a');
    e.input.header2 = std::string(200, 'b');
    const Lines frame = BuildReport(e.sources()).continuationTemplate;
    const auto at = std::find(frame.begin(), frame.end(), e.input.header1);
    ASSERT_NE(at, frame.end());
    EXPECT_EQ(*(at - 1), "3,26.,5.4,1,2.3,4.5,1.,0.,0,0,0,700,5");
    EXPECT_EQ(*(at + 1), "3,26.,10.,1,1.19,3.8,");
    EXPECT_EQ(*(at + 2), std::string(95, 'b') + "…");  // 96 units of 1.19 mm within 115 mm
}

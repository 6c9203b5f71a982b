/*
 * Tests reading and writing the paired Km.cfg and T2.cfg settings files to and from a DesignInput.
 * The shipped example is checked field by field, and both it and the rich fixture must survive a
 * read and write cycle byte for byte. Damaged files are built by copying a good file's lines
 * through LinesOf and replacing or cutting one line. Those lines are fed to ParseKmCfgLines or
 * ParseT2CfgLines, which must name the failing line and leave the design equal to its earlier
 * copy. Other tests cover value scaling, header cleanup, load-field notices recorded by
 * RecordingUserInterface, and the whole-or-nothing write done by WriteSettingsFiles.
 */
#include "input/SettingsFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/TextFile.h"
#include "testing/RecordingUserInterface.h"
#include "testing/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Absolute tolerance for Real fields. Values such as 2.3 or 17.6327 come from decimal text and are
// not exact in single precision, so those fields are compared with EXPECT_NEAR.
constexpr Real kTolerance = 1e-5f;

// Folder holding the shipped example pair. The rich fixture next to it has odd headers, negative
// loads, per-bend radii and support data, so its round trip reaches fields the example leaves at
// zero.
const fs::path kData = ORDU_DATA_DIR;
const fs::path kRich = fs::path(ORDU_TEST_FIXTURES) / "settings" / "rich";

// A failed read is only a non-fatal expectation, so the test goes on running. The returned list
// may then be empty, and later indexing into it depends on the read having worked.
std::vector<std::string> LinesOf(const fs::path& file) {
    const TextFileLines read = ReadCp1250Lines(file);
    EXPECT_TRUE(read.ok) << read.error;
    return read.lines;
}

}  // namespace

// Both files are read into one design, and no notice may reach the user interface. Every value
// asserted below comes from the shipped example.
TEST(settings_files, shipped_example_holds_the_documented_design) {
    DesignInput d;
    RecordingUserInterface ui;
    ASSERT_TRUE(ReadKmCfg(kData / kKmCfgName, d, ui).ok);
    ASSERT_TRUE(ReadT2Cfg(kData / kT2CfgName, d).ok);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(d.header1, "Hala magazynowa");
    EXPECT_EQ(d.header2, "Płatew dachowa P1");
    EXPECT_EQ(d.shapeCode, ShapeCode::LippedChannel);
    EXPECT_NEAR(d.thickness, 2.0f, kTolerance);
    EXPECT_NEAR(d.innerRadius, 3.0f, kTolerance);
    EXPECT_NEAR(d.dimH, 200.0f, kTolerance);
    EXPECT_NEAR(d.dimB, 70.0f, kTolerance);
    EXPECT_NEAR(d.dimC, 20.0f, kTolerance);
    EXPECT_EQ(d.allRadiiEqual, 1);
    EXPECT_EQ(d.steelGrade, 24);
    EXPECT_EQ(d.formingK, 7);
    EXPECT_EQ(d.staticScheme, SchemeThreeSpanEnd);
    EXPECT_EQ(d.elementLength, 6000);
    EXPECT_NEAR(d.muY, 1.0f, kTolerance);
    EXPECT_EQ(d.purlinPosition, 1);
    EXPECT_EQ(d.bracingCount, 0);
    // Load arrays are indexed from 1, and each load case fills two slots (case k at 2k-1 and 2k).
    // So the shipped single case is checked at indices 1 and 2.
    for (int i : {1, 2}) {
        EXPECT_NEAR(d.gravityLoad[i], 1.5f, kTolerance);
        EXPECT_NEAR(d.suctionLoad[i], 0.6f, kTolerance);
        EXPECT_NEAR(d.axialForce[i], 0.0f, kTolerance);
    }
    EXPECT_EQ(d.supportType, 1);
    EXPECT_FALSE(d.checkSupport);
    EXPECT_EQ(d.stressLimitMode, 1);
    EXPECT_EQ(d.reportLanguage, LanguagePolish);
    EXPECT_EQ(d.firstPageNumber, 1);
    EXPECT_NEAR(d.sheetThickness, 0.75f, kTolerance);
    EXPECT_NEAR(d.ribHeight, 55.0f, kTolerance);
    EXPECT_NEAR(d.purlinSpacing, 1500.0f, kTolerance);
    EXPECT_NEAR(d.roofWidth, 12000.0f, kTolerance);
    EXPECT_NEAR(d.sheetInertia, 40.0f, kTolerance);
    EXPECT_NEAR(d.roofSlope, 10.0f, kTolerance);
    EXPECT_EQ(d.fastenerPattern, 0);
    EXPECT_NEAR(d.fastenerFactor, 1.0f, kTolerance);
    EXPECT_EQ(d.fastenerSpacing, 300);
    EXPECT_EQ(d.sheetCatalogue, 0);
}

TEST(settings_files, reading_then_writing_reproduces_the_files_byte_for_byte) {
    // For each fixture the Km.cfg eccentricities are collected into KmCfgExtras on read and handed
    // back to WriteKmCfg. Without them the rewritten Km.cfg would not hold the same values, and
    // the byte comparison would fail.
    for (const fs::path& folder : {kData, kRich}) {
        SCOPED_TRACE(folder.string());
        DesignInput d;
        RecordingUserInterface ui;
        KmCfgExtras extras;
        ASSERT_TRUE(ReadKmCfg(folder / kKmCfgName, d, ui, {}, &extras).ok);
        ASSERT_TRUE(ReadT2Cfg(folder / kT2CfgName, d).ok);
        EXPECT_TRUE(ui.messages.empty());
        ScratchFolder out;
        ASSERT_TRUE(WriteKmCfg(out / kKmCfgName, d, &extras.eccentricities).ok);
        ASSERT_TRUE(WriteT2Cfg(out / kT2CfgName, d).ok);
        EXPECT_EQ(ScratchFolder::read(out / kKmCfgName), ScratchFolder::read(folder / kKmCfgName));
        EXPECT_EQ(ScratchFolder::read(out / kT2CfgName), ScratchFolder::read(folder / kT2CfgName));
    }
}

// A shape code outside the four offered shapes is no damage: it is kept as
// read and written back unchanged (the section step refuses it later).
TEST(settings_files, shape_code_outside_the_offered_shapes_is_kept_and_written_back) {
    const std::vector<std::string> shipped = LinesOf(kData / kKmCfgName);
    // Each pair is the replacement text for the shape-code line (index 8) and the number it should
    // read as. The samples cover a code above the offered ones, zero, a negative value and 32767,
    // the largest std::int16_t.
    for (const auto& [line, code] : {std::pair{" 9 ", 9}, {" 0 ", 0}, {"-3 ", -3}, {" 32767 ", 32767}}) {
        SCOPED_TRACE(line);
        std::vector<std::string> lines = shipped;
        // Only this line changes, so every other field stays valid. Any difference after the round
        // trip can then come only from the shape code.
        lines[8] = line;
        ScratchFolder folder;
        ASSERT_TRUE(WriteCp1250LinesAtomic(folder / "in.cfg", lines).ok);
        DesignInput d;
        RecordingUserInterface ui;
        KmCfgExtras extras;
        ASSERT_TRUE(ReadKmCfg(folder / "in.cfg", d, ui, {}, &extras).ok);
        EXPECT_TRUE(ui.messages.empty());
        // ShapeOfNumber lets the test compare codes that have no named enumerator. All four sample
        // codes fit the std::int16_t cast.
        EXPECT_EQ(d.shapeCode, ShapeOfNumber(static_cast<std::int16_t>(code)));
        EXPECT_FALSE(IsOfferedShape(d.shapeCode));
        ASSERT_TRUE(WriteKmCfg(folder / kKmCfgName, d, &extras.eccentricities).ok);
        // The rewrite must equal the edited input exactly, padding of the shape line included,
        // which shows the unknown code is kept as read.
        EXPECT_EQ(ScratchFolder::read(folder / kKmCfgName), ScratchFolder::read(folder / "in.cfg"));
    }
}

TEST(settings_files, rich_fixture_reads_headers_loads_supports_and_sheeting) {
    DesignInput d;
    RecordingUserInterface ui;
    KmCfgExtras extras;
    ASSERT_TRUE(ReadKmCfg(kRich / kKmCfgName, d, ui, {}, &extras).ok);
    ASSERT_TRUE(ReadT2Cfg(kRich / kT2CfgName, d).ok);
    EXPECT_EQ(d.header1, "Hala nr 2, oś A-B, „łącznik”");
    EXPECT_EQ(d.header2, "  Płatew Z, wariant 3, żółć  ");
    EXPECT_NEAR(d.thickness, 1.5f, kTolerance);
    EXPECT_NEAR(d.innerRadius, 2.3f, kTolerance);
    EXPECT_NEAR(d.bendAngle, 47.5f, kTolerance);
    EXPECT_NEAR(d.dimG, 3.3f, kTolerance);
    EXPECT_NEAR(d.radii[5], 12.7f, kTolerance);
    // Expected axial force, gravity load and suction load for load cases 1 to 3. Case k is stored
    // at indices 2k-1 and 2k; for example case 2 (N = 0, qg = 0.85, qs = -0.35) fills indices 3
    // and 4.
    const Real N[] = {-12.5f, 0, 3.25f}, qg[] = {1.5f, 0.85f, 0}, qs[] = {0.6f, -0.35f, 1.25f};
    for (int k = 1; k <= 3; ++k)
        for (int i : {2 * k - 1, 2 * k}) {
            EXPECT_NEAR(d.axialForce[i], N[k - 1], kTolerance) << i;
            EXPECT_NEAR(d.gravityLoad[i], qg[k - 1], kTolerance) << i;
            EXPECT_NEAR(d.suctionLoad[i], qs[k - 1], kTolerance) << i;
        }
    EXPECT_NEAR(d.muLT, 1.25f, kTolerance);
    EXPECT_EQ(d.lengthSpare, 2500);
    EXPECT_EQ(d.supportType, 0);
    EXPECT_TRUE(d.checkSupport);
    EXPECT_EQ(d.pokazSpare2, -1);
    EXPECT_NEAR(d.flangeSupportValues[1], -3.5f, kTolerance);
    EXPECT_NEAR(d.supports[4].SupportMoment, -11.0f, kTolerance);
    EXPECT_NEAR(d.supports[6].SupportReaction, 27.0f, kTolerance);
    EXPECT_EQ(d.supports[3].leadingCode, 3);
    EXPECT_NEAR(extras.eccentricities[2], -2.4f, kTolerance);
    EXPECT_EQ(d.fastenerPattern, 1);
    EXPECT_NEAR(d.fastenerFactor, 0.2f, kTolerance);
    EXPECT_EQ(d.criticalSectionOptions[6], 6);  // "6przek_kryt"
    EXPECT_EQ(d.sheetCatalogue, 2);
    EXPECT_NEAR(d.roofSlope, 17.6327f, kTolerance);
}

TEST(settings_files, support_code_carries_the_support_check) {
    // Each case gives the text for the support-code line (index 25), the support type and check
    // flag it must read as, and the prefix the formatter must start that line with. Code 10 reads
    // as type 0 with the check. Code 11 reads as type 1 without it, so it is rewritten as 1.
    const struct {
        const char* line26;
        int supportType;
        bool checkSupport;
        const char* rewritten;
    } cases[] = {
        {" 0            Kod_podparcia", 0, false, " 0 "},
        {" 1            Kod_podparcia", 1, false, " 1 "},
        {" 10           Kod_podparcia", 0, true, " 10 "},
        {" 11           Kod_podparcia", 1, false, " 1 "},  // the web cannot carry the check
    };
    std::vector<std::string> lines = LinesOf(kData / kKmCfgName);
    for (const auto& c : cases) {
        lines[25] = c.line26;
        DesignInput d;
        RecordingUserInterface ui;
        ASSERT_TRUE(ParseKmCfgLines(lines, d, ui).ok) << c.line26;
        EXPECT_EQ(d.supportType, c.supportType) << c.line26;
        EXPECT_EQ(d.checkSupport, c.checkSupport) << c.line26;
        // rfind(prefix, 0) == 0 is a starts-with test, so only the leading code is compared and
        // the padding and label after it are ignored.
        EXPECT_EQ(FormatKmCfgLines(d)[25].rfind(c.rewritten, 0), 0u) << c.line26;
    }
    // Setting the check on type 1 directly, without parsing, shows the formatter writes plain 1
    // and never 11. It also fixes the exact padded text of the line and its label.
    DesignInput web;
    web.supportType = 1;
    web.checkSupport = true;
    EXPECT_EQ(FormatKmCfgLines(web)[25], " 1            Kod_podparcia");
}

// Thickness, inner radius and bend angle share one line, written as whole numbers scaled by 100,
// 10 and 10: 1.5 becomes 150, 2.3 becomes 23 and 90 becomes 900. Parsing divides back; 1.5 and 90
// must come back exact, 2.3 within tolerance.
TEST(settings_files, scaled_section_values_keep_their_decimals) {
    DesignInput d;
    d.thickness = 1.5f;
    d.innerRadius = 2.3f;
    d.bendAngle = 90.0f;
    const std::vector<std::string> lines = FormatKmCfgLines(d);
    EXPECT_EQ(lines[5], "150   23   900");
    DesignInput back;
    RecordingUserInterface ui;
    ASSERT_TRUE(ParseKmCfgLines(lines, back, ui).ok);
    EXPECT_EQ(back.thickness, 1.5f);
    EXPECT_NEAR(back.innerRadius, 2.3f, kTolerance);
    EXPECT_EQ(back.bendAngle, 90.0f);
}

// Negative values keep their sign through the scaling, so -45 is written as -450, while zero
// thickness and radius are written as bare 0. The last check formats the re-read design again and
// needs every line identical, including the lines holding dimG and radii.
TEST(settings_files, negative_scaled_values_survive_a_write_read_cycle) {
    DesignInput d;
    d.bendAngle = -45.0f;
    d.dimG = -3.3f;
    d.radii[2] = -1.0f;
    const std::vector<std::string> lines = FormatKmCfgLines(d);
    EXPECT_EQ(lines[5], "0   0   -450");
    DesignInput back;
    RecordingUserInterface ui;
    ASSERT_TRUE(ParseKmCfgLines(lines, back, ui).ok);
    EXPECT_EQ(back.bendAngle, -45.0f);
    EXPECT_NEAR(back.dimG, -3.3f, kTolerance);
    EXPECT_EQ(back.radii[2], -1.0f);
    EXPECT_EQ(FormatKmCfgLines(back), lines);
}

// Headers must not break the line-based file: the CR LF inside header1 becomes two spaces while
// the tab stays. header2 is cut to 9999 bytes, and because the cut lands inside the two-byte UTF-8
// 'ż', the whole letter is dropped instead of leaving half of it.
TEST(settings_files, headers_are_written_so_that_they_read_back) {
    DesignInput d;
    d.header1 = "Hala\r\nmagazynowa\tA";
    d.header2 = std::string(9999, 'x') + "ż";  // the cut falls inside the letter
    const std::vector<std::string> lines = FormatKmCfgLines(d);
    EXPECT_EQ(lines[0], "Hala  magazynowa\tA");
    EXPECT_EQ(lines[1], std::string(9999, 'x'));
    DesignInput back;
    RecordingUserInterface ui;
    ASSERT_TRUE(ParseKmCfgLines(lines, back, ui).ok);
    EXPECT_EQ(back.header1, lines[0]);

    ScratchFolder folder;
    // The Greek alpha has no CP1250 form, so it is written as '?'. The write still succeeds but
    // reports charactersReplaced.
    d.header2 = "Płatew α";
    const SettingsResult written = WriteKmCfg(folder / kKmCfgName, d);
    ASSERT_TRUE(written.ok);
    EXPECT_TRUE(written.charactersReplaced);
    EXPECT_EQ(LinesOf(folder / kKmCfgName)[1], "Płatew ?");
}

// An empty field and a non-numeric field each read as zero and raise one warning. The emptied
// field is case 1 gravity load, so slots 1 and 2 both become zero. The comma decimal 0,60 reads as
// 0.6 with no notice, so exactly two messages arrive, in file order, each with its own text and
// caption.
TEST(settings_files, empty_or_wrong_load_values_give_the_parser_notice_and_zero) {
    std::vector<std::string> lines = LinesOf(kData / kKmCfgName);
    lines[10] = "";      // q_gr of case 1
    lines[18] = "abc";   // muY
    lines[11] = "0,60";  // a comma is still a number
    DesignInput d;
    RecordingUserInterface ui;
    ASSERT_TRUE(ParseKmCfgLines(lines, d, ui).ok);
    EXPECT_EQ(d.gravityLoad[1], 0.0f);
    EXPECT_EQ(d.gravityLoad[2], 0.0f);
    EXPECT_EQ(d.muY, 0.0f);
    EXPECT_NEAR(d.suctionLoad[2], 0.6f, kTolerance);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0], (Message{"Puste pole - Przyjęto wartość ZERO", MessageIcon::Warning, "UWAGA"}));
    EXPECT_EQ(ui.messages[1],
              (Message{"Podany ciąg znaków nie tworzy liczby\rPrzyjęto wartość ZERO", MessageIcon::Warning, "UWAGA!"}));
}

TEST(settings_files, damaged_km_cfg_is_named_by_line_and_leaves_the_design_alone) {
    const std::vector<std::string> good = LinesOf(kData / kKmCfgName);
    const struct {
        const char* name;
        int line;          // 1-based line to replace, 0 to cut the file
        const char* text;  // replacement, or the number of lines kept when cutting
        int failedLine;
        const char* expected;  // part of the expectation
    } cases[] = {
        {"empty file", 0, "0", 1, "plik się skończył"},
        {"cut after line 20", 0, "20", 21, "plik się skończył"},
        {"cut before the supports", 0, "35", 36, "plik się skończył"},
        {"too few dimensions", 7, "2000   700", 7, "wymiar c"},
        {"word for the thickness", 6, "abc   30   0", 6, "grubość"},
        {"length beyond 16 bits", 21, " 40000         6000 Dlugosc", 21, "długość elementu"},
        {"fraction in an integer", 23, " 24.5         Nrstali", 23, "numer stali"},
        {"steel number out of the table", 23, " 37           Nrstali", 23, "numer stali"},
        {"unknown support code", 26, " 5            Kod_podparcia", 26, "kodu podparcia"},
        {"unknown forming factor", 22, " 6            Technologia", 22, "technologii"},
        {"binary garbage", 27, "\x01\x02\xff", 27, "sterujących"},
        {"over-long line", 1, nullptr, 1, "krótszego"},
        {"over-long number line", 21, nullptr, 21, "krótszego"},
        {"overflowing real", 6, "1e40   30   0", 6, "pojedynczej precyzji"},
        {"support line short", 39, " 0            0.0           0.00", 39, "reakcja"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = good;
        if (c.line == 0) lines.resize(static_cast<std::size_t>(std::stoi(c.text)));
        else lines[static_cast<std::size_t>(c.line - 1)] = c.text ? c.text : std::string(10001, '1');
        DesignInput d;
        // A non-default header gives the comparison with the earlier copy something a partial
        // parse would overwrite. Any failure must leave the whole design as it was, not only the
        // fields before the bad line.
        d.header1 = "nietknięty";
        const DesignInput before = d;
        RecordingUserInterface ui;
        const SettingsResult r = ParseKmCfgLines(lines, d, ui);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.fileName, "Km.cfg");
        EXPECT_EQ(r.lineNumber, c.failedLine);
        EXPECT_NE(r.expected.find(c.expected), std::string::npos) << r.expected;
        EXPECT_EQ(r.message.icon, MessageIcon::Error);
        EXPECT_EQ(r.message.caption, "Ordu: Uwaga!");
        EXPECT_EQ(
            r.message.text.rfind("Plik „Km.cfg” jest uszkodzony.\rWiersz " + std::to_string(c.failedLine) + ": ", 0),
            0u)
            << r.message.text;
        EXPECT_TRUE(d == before);
    }
}

// A 16-bit integer field given 40000 produces the complete message. It joins the file and line,
// the expected kind with its range -32768 to 32767 and the field name, and the text found, with \r
// between the parts.
TEST(settings_files, damage_message_says_what_was_expected_and_found) {
    std::vector<std::string> lines = LinesOf(kData / kKmCfgName);
    lines[20] = " 40000         6000 Dlugosc";
    DesignInput d;
    RecordingUserInterface ui;
    EXPECT_EQ(ParseKmCfgLines(lines, d, ui).message,
              (Message{"Plik „Km.cfg” jest uszkodzony.\rWiersz 21: oczekiwano liczby całkowitej od -32768 do 32767: "
                       "długość elementu.\rZnaleziono: „40000”.",
                       MessageIcon::Error, "Ordu: Uwaga!"}));
}

TEST(settings_files, damaged_t2_cfg_is_named_by_line) {
    const std::vector<std::string> good = LinesOf(kData / kT2CfgName);
    const struct {
        const char* name;
        int line;
        const char* text;
        int failedLine;
    } cases[] = {
        {"cut", 0, "10", 11},
        {"no thickness", 1, "tbl", 1},
        {"fastener pattern 2", 5, "2        kazda", 5},
        {"only five options", 9, "   0   0   0   0   0przek_kryt", 9},
        {"catalogue 4", 10, "4             Nr_katalogu", 10},
        {"unknown scheme", 7, " 250          Symbol_preta", 7},
        {"fastener spacing beyond 16 bits", 6, " 1             70000        Poloz_plat_rozst_lacz", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = good;
        if (c.line == 0) lines.resize(static_cast<std::size_t>(std::stoi(c.text)));
        else lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        DesignInput d;
        const DesignInput before = d;
        const SettingsResult r = ParseT2CfgLines(lines, d);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.lineNumber, c.failedLine);
        EXPECT_EQ(r.message.text.rfind("Plik „T2.cfg” jest uszkodzony.\rWiersz " + std::to_string(c.failedLine), 0), 0u)
            << r.message.text;
        EXPECT_TRUE(d == before);
    }
}

// Reading a file that does not exist fails with a message naming Km.cfg. The failing write targets
// a folder that does not exist, and the garbage T2.cfg beside it must come through byte for byte.
TEST(settings_files, missing_file_and_failed_write_are_reported_by_name) {
    ScratchFolder folder;
    DesignInput d;
    RecordingUserInterface ui;
    const SettingsResult missing = ReadKmCfg(folder / kKmCfgName, d, ui);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message.caption, "Ordu: Uwaga!");
    EXPECT_NE(missing.message.text.find("Nie znaleziono pliku"), std::string::npos);
    EXPECT_NE(missing.message.text.find("Km.cfg"), std::string::npos);

    ScratchFolder::write(folder / kT2CfgName, "garbage\r\n");
    const SettingsResult failed = WriteT2Cfg(folder / "no folder" / kT2CfgName, d);
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.message.text.find("T2.cfg"), std::string::npos);
    EXPECT_EQ(ScratchFolder::read(folder / kT2CfgName), "garbage\r\n");
}

// Km.cfg and T2.cfg describe one design together: written as a pair, they
// change both or neither, whichever of the two cannot be written.
TEST(settings_files, the_pair_is_written_whole_or_not_at_all) {
    DesignInput d;
    RecordingUserInterface ui;
    ASSERT_TRUE(ReadKmCfg(kData / kKmCfgName, d, ui).ok);
    ASSERT_TRUE(ReadT2Cfg(kData / kT2CfgName, d).ok);
    // Each pass makes one target unwritable by pointing it into a missing folder, with old
    // contents in both files. The result must name the file that failed, both old files must be
    // unchanged, and no atomic temporary may be left behind, whichever of the two fails.
    for (const bool kmFails : {true, false}) {
        SCOPED_TRACE(kmFails ? "Km.cfg cannot be written" : "T2.cfg cannot be written");
        ScratchFolder folder;
        ScratchFolder::write(folder / kKmCfgName, "old km\r\n");
        ScratchFolder::write(folder / kT2CfgName, "old t2\r\n");
        const fs::path km = kmFails ? folder / "missing" / kKmCfgName : folder / kKmCfgName;
        const fs::path t2 = kmFails ? folder / kT2CfgName : folder / "missing" / kT2CfgName;
        const SettingsResult written = WriteSettingsFiles(km, t2, d);
        EXPECT_FALSE(written.ok);
        EXPECT_NE(written.message.text.find(kmFails ? "Km.cfg" : "T2.cfg"), std::string::npos) << written.message.text;
        EXPECT_EQ(ScratchFolder::read(folder / kKmCfgName), "old km\r\n");
        EXPECT_EQ(ScratchFolder::read(folder / kT2CfgName), "old t2\r\n");
        for (const auto& entry : fs::directory_iterator(folder.path()))
            EXPECT_FALSE(IsAtomicTemporaryName(entry.path().filename().string())) << entry.path();
    }
    // With both paths writable the pair is written, and T2.cfg must equal the shipped one byte for
    // byte.
    ScratchFolder folder;
    ASSERT_TRUE(WriteSettingsFiles(folder / kKmCfgName, folder / kT2CfgName, d).ok);
    EXPECT_EQ(ScratchFolder::read(folder / kT2CfgName), ScratchFolder::read(kData / kT2CfgName));
}

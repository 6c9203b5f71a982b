/*
 * Tests reading of the trapezoidal-sheet catalogues and the SheetCatalogueChoice state built on
 * them. ReadSheetCatalogue turns a file (one header line, then free-field records of eleven
 * fields) into SheetRecords, or into a stop carrying an error message. ReadSheetRecordAt rereads
 * one record by its 0-based position. Shipped catalogues are checked against an independent
 * thin-wall inertia formula, files written to a scratch folder cover layouts and damage, and the
 * choice is driven through open, show, box edits and accept into a DesignInput.
 */
#include "input/SheetCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "input/DesignInput.h"
#include "testing/RecordingUserInterface.h"
#include "testing/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr double kRelativeTolerance = 1e-4;  // catalogue figures carry 0.1 mm⁴ and single precision
// Absolute tolerance for single-precision figures read from text or derived from them.
constexpr Real kTolerance = 1e-4f;

// Header line for the hand-made catalogues; records start on the next line. A file holding only
// this line counts as having no records.
const char* const kHeader = "Katalog testowy: h, bg, bd, modul, t, n, I, B, m, A, oznaczenie\r\n";

// Second moment of one module of a trapezoidal sheet on its mid-line, thin
// walls (terms in t³ dropped), written out independently of the generator:
// d = h - t between the flange mid-lines, webs of projection w.
double ModuleInertia(double h, double top, double bottom, double pitch, double t) {
    const double d = h - t;
    const double w = (pitch - top - bottom) / 2;
    const double web = std::sqrt(w * w + d * d);
    const double aTop = top * t, aBottom = bottom * t, aWeb = web * t;
    // Centroid height above the bottom flange: the top flange sits at d, each web's centre at d/2,
    // and the bottom flange at 0. With 70 mm flanges, a 200 mm pitch, h = 41 and t = 1, this gives
    // d = 40, w = 30, a web of 50 and yc = 20.
    const double yc = (aTop * d + 2 * aWeb * d / 2) / (aTop + aBottom + 2 * aWeb);
    // Parallel-axis sum. The flanges add only area times distance squared, because their own t³
    // terms are dropped. Each sloping web adds A·d²/12 about its own centre plus its transfer
    // term.
    return aTop * (d - yc) * (d - yc) + aBottom * yc * yc +
           2 * (aWeb * d * d / 12 + aWeb * (d / 2 - yc) * (d / 2 - yc));
}

// Every catalogue error carries the Error icon and this caption, so the tests compare whole
// messages built here.
Message CatalogueMessage(const std::string& text) { return {text, MessageIcon::Error, "Ordu: Katalog blach"}; }

}  // namespace

// Catalogues 0 to 3 are the shipped ones. Every record needs a unique designation, rib height 18
// to 160, thickness 0.5 to 1.25, inertia within 0.01% of ModuleInertia, and cover width equal to
// ribs per sheet times module width within 0.05.
TEST(SheetCatalogue, shipped_catalogues_hold_realistic_sheets_with_consistent_figures) {
    for (int catalogue = 0; catalogue <= 3; ++catalogue) {
        SCOPED_TRACE("catalogue " + std::to_string(catalogue));
        auto records = ReadSheetCatalogue(SheetCatalogueFile(ORDU_DATA_DIR, catalogue));
        ASSERT_TRUE(records.ok());
        std::set<std::string> names;
        for (const SheetRecord& r : records.value()) {
            SCOPED_TRACE(r.designation);
            EXPECT_TRUE(names.insert(r.designation).second) << "designations are unique";
            EXPECT_GE(r.ribHeight, 18.0f);
            EXPECT_LE(r.ribHeight, 160.0f);
            EXPECT_GE(r.thickness, 0.5f);
            EXPECT_LE(r.thickness, 1.25f);
            const double expected = ModuleInertia(r.ribHeight, r.topFlange, r.bottomFlange, r.moduleWidth, r.thickness);
            EXPECT_NEAR(r.moduleInertia, expected, expected * kRelativeTolerance);
            EXPECT_NEAR(r.coverWidth, r.ribsPerSheet * r.moduleWidth, 0.05f);
        }
    }
}

TEST(SheetCatalogue, shipped_profile_matches_a_hand_calculation) {
    // S-41, t = 1.00: h = 41, flanges 70 + 70, pitch 200 -> d = 40, w = 30,
    // web length 50 (a 3-4-5 triangle). Symmetric, so y_c = d/2 = 20.
    //   flanges: 2 · 70 · 1 · 20² = 56 000 mm⁴
    //   webs:    2 · 1 · 50 · 40² / 12 = 13 333.3 mm⁴ (their centres lie on y_c)
    //   I = 69 333.3 mm⁴ per module; 69 333.3 · 0.1 / 200 = 34.667 cm⁴/m.
    auto records = ReadSheetCatalogue(SheetCatalogueFile(ORDU_DATA_DIR, 1));
    ASSERT_TRUE(records.ok());
    const SheetRecord* s41 = nullptr;
    for (const auto& r : records.value())
        if (r.designation == "S-41 1.00") s41 = &r;
    ASSERT_NE(s41, nullptr);
    EXPECT_NEAR(s41->ribHeight, 41.0f, kTolerance);
    EXPECT_NEAR(s41->thickness, 1.0f, kTolerance);
    EXPECT_NEAR(s41->moduleInertia, 69333.3f, 0.1f);
    EXPECT_NEAR(s41->inertiaPerMetre(), 34.6667f, 1e-3f);
}

TEST(SheetCatalogue, free_field_records_are_read_in_every_layout) {
    ScratchFolder scratch;
    const fs::path file = scratch / "Baza150.dan";
    ScratchFolder::write(file, std::string(kHeader) +
                                   // comma separated, quoted designation holding a comma
                                   "55, 58, 92, 188, 0.75, 5, 101512.3, 940, 7.8, 1056.9, \"T55, 0.75\"\r\n"
                                   // blanks only, unquoted designation with blanks
                                   "35 38 125 207 0.5 5 23710.3 1035 4.6 591.3 T 35 blue  \r\n"
                                   // one record over three lines, an empty field (,,) and a '+' sign
                                   "18,\r\n22,,76,\r\n+0.63 15 3333.2 1140 6.4 814.5,\"T18\"\r\n"
                                   // the edge case of the program's formula: 2.5e5 mm⁴ over 1000 mm
                                   "20 0 0 1000 0.7 1 2.5e5 0 0 0 \"flat\"\r\n");
    auto records = ReadSheetCatalogue(file);
    ASSERT_TRUE(records.ok()) << (records.stopped() ? records.stop().message.text : "");
    ASSERT_EQ(records.value().size(), 4u);
    const auto& r = records.value();
    EXPECT_EQ(r[0].designation, "T55, 0.75");
    // Inertia per metre is the module inertia times 0.1 divided by the module width, as the
    // expected expression spells out.
    EXPECT_NEAR(r[0].inertiaPerMetre(), 101512.3f * 0.1f / 188.0f, kTolerance);
    EXPECT_EQ(r[1].designation, "T 35 blue");
    EXPECT_NEAR(r[1].thickness, 0.5f, kTolerance);
    EXPECT_EQ(r[2].designation, "T18");
    EXPECT_EQ(r[2].bottomFlange, 0.0f) << "an empty field reads as 0";
    EXPECT_NEAR(r[2].moduleWidth, 76.0f, kTolerance);
    EXPECT_NEAR(r[2].thickness, 0.63f, kTolerance);
    EXPECT_EQ(r[2].ribsPerSheet, 15);
    // Here 2.5e5 · 0.1 / 1000 = 25 cm⁴/m. Zero flanges and zero trailing figures are accepted,
    // while a zero module width is refused in the damaged-file test.
    EXPECT_NEAR(r[3].inertiaPerMetre(), 25.0f, kTolerance);
}

// Each expected message is the text before the file name followed by the file's path. Damage is
// named by the 1-based record and field: a second record missing its designation gives record 2,
// field 11, and a zero module width gives field 4.
TEST(SheetCatalogue, missing_or_damaged_catalogues_are_reported) {
    ScratchFolder scratch;
    const std::string good = "55 58 92 188 0.75 5 101512.3 940 7.8 1056.9 \"A\"\r\n";
    struct Row {
        const char* name;
        std::optional<std::string> contents;  // nullopt: no file
        std::string expectedStart;            // the message before the file name
    } rows[] = {
        {"missing file", std::nullopt, "Nie można odczytać katalogu blach:\n"},
        {"header only", std::string(kHeader), "Katalog blach nie zawiera żadnej pozycji:\n"},
        {"empty file", std::string(), "Katalog blach nie zawiera żadnej pozycji:\n"},
        {"record cut short", kHeader + good + "35 38 125 207 0.5 5 23710.3 1035 4.6 591.3\r\n",
         "Katalog blach jest uszkodzony (pozycja 2, pole 11):\n"},
        {"text in a number field", kHeader + std::string("55 58 abc 188 0.75 5 1 940 7.8 1056.9 \"A\"\r\n"),
         "Katalog blach jest uszkodzony (pozycja 1, pole 3):\n"},
        {"zero module width", kHeader + std::string("55 58 92 0 0.75 5 1 940 7.8 1056.9 \"A\"\r\n"),
         "Katalog blach jest uszkodzony (pozycja 1, pole 4):\n"},
        {"unclosed quote", kHeader + good + "55 58 92 188 0.75 5 1 940 7.8 1056.9 \"B\r\n",
         "Katalog blach jest uszkodzony (pozycja 2, pole 11):\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = scratch / (std::string(row.name) + ".dan");
        if (row.contents) ScratchFolder::write(file, *row.contents);
        const auto records = ReadSheetCatalogue(file);
        ASSERT_TRUE(records.stopped());
        EXPECT_EQ(records.stop().message, CatalogueMessage(row.expectedStart + file.string()));
        // Reading a single record at position 1 must also stop for every one of these files.
        EXPECT_TRUE(ReadSheetRecordAt(file, 1).stopped());
    }
}

TEST(SheetCatalogue, record_by_position_is_read_afresh) {
    ScratchFolder scratch;
    const fs::path file = scratch / "Baza153.dan";
    ScratchFolder::write(file, std::string(kHeader) + "18 1 1 76 0.5 1 100 0 0 0 \"A\"\r\n" +
                                   "35 1 1 207 0.6 1 200 0 0 0 \"B\"\r\n" + "55 1 1 188 0.7 1 300 0 0 0 \"C\"\r\n");
    // Positions are 0-based, so position 2 is record C, the third.
    auto third = ReadSheetRecordAt(file, 2);
    ASSERT_TRUE(third.ok());
    EXPECT_EQ(third.value().designation, "C");
    EXPECT_NEAR(third.value().ribHeight, 55.0f, kTolerance);

    // After the file shrinks to one record, the same call stops and names record 3 counted from 1.
    // So the record is read from the file again and not taken from the earlier read.
    ScratchFolder::write(file, std::string(kHeader) + "18 1 1 76 0.5 1 100 0 0 0 \"A\"\r\n");
    const auto gone = ReadSheetRecordAt(file, 2);
    ASSERT_TRUE(gone.stopped());
    EXPECT_EQ(gone.stop().message,
              CatalogueMessage("Katalog blach nie ma pozycji 3 (plik zmieniono?):\n" + file.string()));
}

TEST(SheetCatalogueChoice, list_show_edit_and_accept) {
    ScratchFolder scratch;
    std::string contents = kHeader;
    for (int i = 1; i <= 25; ++i)
        contents += std::to_string(30 + i) + " 1 1 200 0.75 5 " + std::to_string(20000 * i) + " 0 0 0 \"P" +
                    std::to_string(i) + "\"\r\n";
    contents += "135 1 1 100 1.25 3 1234500 0 0 0 \"big\"\r\n";
    // 25 records P1 to P25 plus 'big', 26 in all. Catalogue 2 is opened from Baza152.dan.
    ScratchFolder::write(scratch / "Baza152.dan", contents);

    RecordingUserInterface ui;
    SheetCatalogueChoice choice;
    ASSERT_TRUE(choice.open(scratch.path(), 2).ok());
    EXPECT_EQ(choice.designations().front(), "P1");
    EXPECT_EQ(choice.designations().back(), "big");
    EXPECT_EQ(SheetCountText(25), "W katalogu jest 25 pozycji");
    EXPECT_EQ(choice.countText(), "W katalogu jest 26 pozycji");
    EXPECT_EQ(choice.selected, 0);
    EXPECT_FALSE(choice.boxesVisible());

    DesignInput input;
    input.ribHeight = 7;
    // Until a record has been shown, accept refuses and the design keeps its rib height of 7.
    EXPECT_FALSE(choice.accept(input, ui)) << "nothing to accept before a record was shown";
    EXPECT_EQ(input.ribHeight, 7.0f);

    // selected indexes designations from 0, so 1 is P2: rib height 32 and a module inertia of 40
    // 000 mm⁴.
    choice.selected = 1;
    ASSERT_TRUE(choice.show().ok());
    EXPECT_TRUE(choice.boxesVisible());
    EXPECT_TRUE(choice.acceptEnabled());
    EXPECT_EQ(choice.ribHeightText, "32.0");
    EXPECT_EQ(choice.thicknessText, "0.75");
    EXPECT_EQ(choice.inertiaText, "20");  // 40 000 · 0.1 / 200 cm⁴/m

    choice.thicknessText = "0,88";  // the user edits a box after showing
    // accept reads the texts in the boxes, not the stored record, so the edited 0,88 reaches the
    // design as 0.88 even under the default locale.
    ASSERT_TRUE(choice.accept(input, ui));
    EXPECT_NEAR(input.ribHeight, 32.0f, kTolerance);
    EXPECT_NEAR(input.sheetThickness, 0.88f, kTolerance);
    EXPECT_NEAR(input.sheetInertia, 20.0f, kTolerance);

    // A grouped second moment goes back into the design whole, not as 0.
    choice.selected = 25;
    // Index 25 is 'big': 1 234 500 · 0.1 / 100 = 1234.5 cm⁴/m. Under a comma locale this is shown
    // with a space grouping the thousands and a comma decimal.
    ASSERT_TRUE(choice.show(NumberLocale{','}).ok());
    EXPECT_EQ(choice.ribHeightText, "135,0");
    EXPECT_EQ(choice.inertiaText, "1 234,5");
    ASSERT_TRUE(choice.accept(input, ui, NumberLocale{','}));
    EXPECT_NEAR(input.sheetInertia, 1234.5f, 0.01f);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(SheetCatalogueChoice, a_missing_catalogue_does_not_open_the_window) {
    ScratchFolder scratch;
    RecordingUserInterface ui;
    SheetCatalogueChoice choice;
    // A failed open leaves show unable to succeed. Catalogue 4 is refused by its number alone, and
    // neither failure goes through the user interface, only through the returned Step.
    const Step missing = choice.open(scratch.path(), 3);
    ASSERT_TRUE(missing.stopped());
    EXPECT_EQ(missing.stop().message,
              CatalogueMessage("Nie można odczytać katalogu blach:\n" + (scratch / "Baza153.dan").string()));
    EXPECT_FALSE(choice.show().ok());
    const Step unknown = choice.open(scratch.path(), 4);
    ASSERT_TRUE(unknown.stopped());
    EXPECT_EQ(unknown.stop().message, CatalogueMessage("Nieznany numer katalogu blach: 4"));
    EXPECT_TRUE(ui.messages.empty());
}

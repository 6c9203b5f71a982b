#include "input/Steel.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "input/tests/AcceptTestDesign.h"
#include "platform/TextFile.h"
#include "testing/RecordingUserInterface.h"

namespace {

constexpr Real kStrengthTolerance = 1e-4f;  // N/mm²

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

struct GradeRow {
    int index;
    const char* name;
    Real fyb;
    Real fu;
};

}  // namespace

TEST(steel_table, entries_give_name_and_strengths_in_list_order) {
    const GradeRow rows[] = {
        {1, "St0S", 195, 315},
        {2, "St3SX,St3SY,St3S,St3V,St3W", 235, 375},
        {6, "DX51/52/53D-wg PN-EN 10327", 140, 270},
        {7, "H 240LA - wg PN-EN 10268", 240, 340},
        {11, "H 400LA - wg PN-EN 10268", 400, 460},
        // LAD grades carry the LA strengths, not the figures of their names.
        {12, "H 260LAD - wg PN-EN 10292", 240, 340},
        {13, "H 300LAD - wg PN-EN 10292", 280, 370},
        {16, "H 420LAD - wg PN-EN 10292", 400, 460},
        {22, "S280GD+...- wg PN-EN 10326", 280, 360},
        {25, "S390GD+...", 390, 460},
        {31, "S 550MC - wg PN-EN 10149-2", 550, 600},
        {33, "S 315NC - wg PN-EN 10149-3", 315, 430},
        {35, "S 420NC - wg PN-EN 10149-3", 420, 530},
    };
    for (const GradeRow& row : rows) {
        SCOPED_TRACE(row.index);
        DesignInput input;
        RecordingUserInterface ui;
        EXPECT_TRUE(TakeSteel(input, row.index - 1, {}, ui).ok());
        EXPECT_EQ(input.steelGrade, row.index);
        EXPECT_EQ(input.steelName, row.name);
        EXPECT_NEAR(input.fyb, row.fyb, kStrengthTolerance);
        EXPECT_NEAR(input.fu, row.fu, kStrengthTolerance);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(ui.userSteelCalls, 0);
    }
    EXPECT_EQ(SteelEntryText(36), "inna stal");
    EXPECT_EQ(SteelEntryText(0), "");
    EXPECT_EQ(SteelEntryText(37), "");
}

TEST(steel_table, without_selection_the_stored_grade_stays_and_an_invalid_one_is_refused) {
    DesignInput input;
    input.steelGrade = 33;
    RecordingUserInterface ui;
    EXPECT_TRUE(TakeSteel(input, -1, {}, ui).ok());
    EXPECT_NEAR(input.fu, 430, kStrengthTolerance);

    input.steelGrade = 40;
    input.fyb = 235;
    const Step refused = TakeSteel(input, -1, {}, ui);
    ASSERT_TRUE(refused.stopped());
    EXPECT_EQ(refused.stop().message, (Message{kNoSteelSelectedText, MessageIcon::Error, "UWAGA:"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST(user_steel_file, save_and_read_back_keep_name_with_comma_and_polish_letters) {
    ScratchFolder folder;
    const auto file = folder.path() / kUserSteelFileName;
    ASSERT_FALSE(WriteUserSteelFile(file, {"Stal łączona, gat. Ś-355", 355, 470.4f}));
    EXPECT_EQ(FileBytes(file), "Stal \xb3\xb9\x63zona, gat. \x8c-355\r\n355\r\n470\r\n");

    UserSteelFileReading reading = ReadUserSteelFile(file);
    EXPECT_FALSE(reading.message);
    EXPECT_EQ(reading.record.name, "Stal łączona, gat. Ś-355");
    EXPECT_NEAR(reading.record.fyb, 355, kStrengthTolerance);
    EXPECT_NEAR(reading.record.fu, 470, kStrengthTolerance);

    UserSteel dialog = UserSteelDialogTexts(reading, NumberLocale{','});
    EXPECT_EQ(dialog.name, "Stal łączona, gat. Ś-355");
    EXPECT_EQ(dialog.fybText, "355");
    EXPECT_EQ(dialog.fuText, "470");
}

TEST(user_steel_file, delivered_file_holds_a_valid_steel) {
    UserSteelFileReading reading = ReadUserSteelFile(std::filesystem::path(ORDU_DATA_DIR) / kUserSteelFileName);
    EXPECT_FALSE(reading.message);
    EXPECT_FALSE(reading.record.name.empty());
    EXPECT_GT(reading.record.fyb, 0);
    EXPECT_LT(reading.record.fyb, reading.record.fu);
}

TEST(user_steel_file, missing_or_damaged_files_say_what_is_wrong) {
    struct Row {
        const char* label;
        const char* bytes;         // nullptr: no file
        const char* expectedText;  // after "Plik <path> jest uszkodzony: "
        const char* name;
        const char* fybText;
        const char* fuText;
    };
    const Row rows[] = {
        {"empty file", "", "w wierszu 1 brak nazwy materiału", "", "", ""},
        {"name only", "Moja stal\r\n", "w wierszu 2 brak liczby fyb", "Moja stal", "", ""},
        {"fu missing", "Moja stal\r\n355\r\n", "w wierszu 3 brak liczby fu", "Moja stal", "355", ""},
        {"fyb not a number", "Moja stal\r\nabc\r\n470\r\n", "w wierszu 2 brak liczby fyb", "Moja stal", "", "470"},
        {"fu with a comma", "Moja stal\r\n355\r\n470,5\r\n", nullptr, "Moja stal", "355", "470.5"},
        {"binary garbage", "\x01\x02\xff\r\n\x81\x90\r\n", "w wierszu 2 brak liczby fyb", "\x01\x02\xcb\x99", "", ""},
        // A strength no steel has would make every ratio vanish: not taken.
        {"fyb absurd", "Moja stal\r\n200000000000000000000000000000000000000\r\n510\r\n",
         "w wierszu 2 fyb spoza zakresu od 0 do 1000 N/mm2", "Moja stal", "", "510"},
        {"fyb zero", "Moja stal\r\n0\r\n510\r\n", "w wierszu 2 fyb spoza zakresu od 0 do 1000 N/mm2", "Moja stal", "",
         "510"},
        {"both above 1000", "Moja stal\r\n2000\r\n3000\r\n", "w wierszu 2 fyb spoza zakresu od 0 do 1000 N/mm2",
         "Moja stal", "", ""},
        {"fu above 1000", "Moja stal\r\n355\r\n1001\r\n", "w wierszu 3 fu spoza zakresu od 0 do 1000 N/mm2",
         "Moja stal", "355", ""},
        {"fyb not below fu", "Moja stal\r\n470\r\n355\r\n", "w wierszu 3 fu nie jest większe od fyb", "Moja stal",
         "470", "355"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ScratchFolder folder;
        const auto file = folder.path() / kUserSteelFileName;
        WriteBytes(file, row.bytes);
        UserSteelFileReading reading = ReadUserSteelFile(file);
        if (row.expectedText) {
            ASSERT_TRUE(reading.message);
            EXPECT_EQ(*reading.message, (Message{"Plik „" + file.string() + "” jest uszkodzony: " + row.expectedText +
                                                     ".\rProszę sprawdzić dane stali użytkownika.",
                                                 MessageIcon::Warning, kUserSteelCaption}));
        } else {
            EXPECT_FALSE(reading.message);
        }
        UserSteel dialog = UserSteelDialogTexts(reading, {});
        EXPECT_EQ(dialog.name, row.name);
        EXPECT_EQ(dialog.fybText, row.fybText);
        EXPECT_EQ(dialog.fuText, row.fuText);
    }

    ScratchFolder folder;
    UserSteelFileReading missing = ReadUserSteelFile(folder.path() / kUserSteelFileName);
    ASSERT_TRUE(missing.message);
    EXPECT_EQ(missing.message->icon, MessageIcon::Warning);
    EXPECT_EQ(missing.message->caption, kUserSteelCaption);
    // The text file layer's own reason, then what to do about it.
    EXPECT_EQ(missing.message->text,
              ReadCp1250Lines(folder.path() / kUserSteelFileName).error + "\rProszę wpisać dane stali użytkownika.");
}

TEST(user_steel_file, a_name_code_page_1250_cannot_hold_leaves_the_file_untouched) {
    ScratchFolder folder;
    const auto file = folder.path() / kUserSteelFileName;
    WriteBytes(file, "Stara\r\n235\r\n360\r\n");
    auto refused = WriteUserSteelFile(file, {"Сталь", 355, 470});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->caption, kUserSteelCaption);
    EXPECT_EQ(refused->icon, MessageIcon::Error);
    EXPECT_EQ(FileBytes(file), "Stara\r\n235\r\n360\r\n");
}

class user_steel_dialog : public ::testing::Test {
protected:
    ScratchFolder folder;
    InputEnvironment env;
    DesignInput input = AcceptTestDesign();
    RecordingUserInterface ui;

    void SetUp() override {
        env.userSteelFile = folder.path() / kUserSteelFileName;
        WriteBytes(env.userSteelFile, "S450GD+Z\r\n450\r\n510\r\n");
    }
    // As the Accept command's shell: a stop is told once the step ended.
    Step takeUserSteel() {
        Step taken = TakeSteel(input, UserSteelGrade - 1, env, ui);
        TellStop(ui, taken);
        return taken;
    }
};

TEST_F(user_steel_dialog, confirming_unchanged_takes_the_file_values) {
    UserSteel shown;
    ui.onUserSteel = [&](UserSteel& d) { shown = d; };
    EXPECT_TRUE(takeUserSteel().ok());
    EXPECT_EQ(shown.name, "S450GD+Z");
    EXPECT_EQ(shown.fybText, "450");
    EXPECT_EQ(shown.fuText, "510");
    EXPECT_EQ(input.steelGrade, 36);
    EXPECT_EQ(input.steelName, "S450GD+Z");
    EXPECT_NEAR(input.fyb, 450, kStrengthTolerance);
    EXPECT_NEAR(input.fu, 510, kStrengthTolerance);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(user_steel_dialog, fyb_must_be_strictly_below_fu_and_above_zero) {
    struct Row {
        const char* fyb;
        const char* fu;
        bool taken;
        const char* message;  // nullptr: none
    };
    const Row rows[] = {
        {"355", "355", false, kFybBelowFuText},
        {"355", "356", true, nullptr},
        {"355,5", "356", true, nullptr},
        {"400", "356", false, kFybBelowFuText},
        {"0", "356", false, kFybPositiveText},
        {"-10", "356", false, kFybPositiveText},
        {"355", "1001", false, kStrengthLimitText},
        {"1500", "2000", false, kStrengthLimitText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.fyb) + " / " + row.fu);
        ui.messages.clear();
        ui.onUserSteel = [&](UserSteel& d) {
            d.name = "Moja";
            d.fybText = row.fyb;
            d.fuText = row.fu;
        };
        EXPECT_EQ(takeUserSteel().ok(), row.taken);
        // The typed values are in the design whatever the outcome.
        EXPECT_EQ(input.steelName, "Moja");
        EXPECT_NEAR(input.fu, std::stof(row.fu), kStrengthTolerance);
        if (row.message) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0], (Message{row.message, MessageIcon::None, ""}));
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

TEST_F(user_steel_dialog, continue_button_keeps_the_dialog_open_until_fyb_is_below_fu) {
    std::vector<bool> closes;
    ui.onUserSteel = [&](UserSteel& d) {
        d.fybText = "355";
        d.fuText = "355";
        closes.push_back(d.proceed(d));
        d.fuText = "470";
        closes.push_back(d.proceed(d));
    };
    EXPECT_TRUE(takeUserSteel().ok());
    EXPECT_EQ(closes, (std::vector<bool>{false, true}));
    // One notice for the refused attempt; the accepted fields are not taken again.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kFybBelowFuText);
    EXPECT_NEAR(input.fu, 470, kStrengthTolerance);
}

TEST_F(user_steel_dialog, save_button_writes_the_file_and_survives_a_new_start) {
    ui.onUserSteel = [&](UserSteel& d) {
        d.name = "Stal, własna";
        d.fybText = "320";
        d.fuText = "400";
        d.save(d);
    };
    EXPECT_TRUE(takeUserSteel().ok());
    EXPECT_EQ(FileBytes(env.userSteelFile), "Stal, w\xb3\x61sna\r\n320\r\n400\r\n");

    UserSteel reopened;
    ui.onUserSteel = [&](UserSteel& d) { reopened = d; };
    DesignInput next;
    EXPECT_TRUE(TakeSteel(next, UserSteelGrade - 1, env, ui).ok());
    EXPECT_EQ(reopened.name, "Stal, własna");
    EXPECT_EQ(next.steelName, "Stal, własna");
    EXPECT_NEAR(next.fyb, 320, kStrengthTolerance);
}

TEST_F(user_steel_dialog, save_refuses_a_steel_that_continue_would_refuse) {
    ui.onUserSteel = [&](UserSteel& d) {
        d.fybText = "500";
        d.fuText = "400";
        d.save(d);
        d.fuText = "600";
    };
    EXPECT_TRUE(takeUserSteel().ok());
    EXPECT_EQ(FileBytes(env.userSteelFile), "S450GD+Z\r\n450\r\n510\r\n");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kFybBelowFuText);
}

TEST_F(user_steel_dialog, missing_file_is_reported_and_the_empty_dialog_cannot_be_confirmed) {
    std::filesystem::remove(env.userSteelFile);
    EXPECT_TRUE(takeUserSteel().stopped());
    ASSERT_GE(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages.front().caption, kUserSteelCaption);
    EXPECT_EQ(ui.messages.back(), (Message{kFybBelowFuText, MessageIcon::None, ""}));
}

TEST_F(user_steel_dialog, leaving_the_dialog_stops_the_step) {
    ui.userSteelAnswer = false;
    EXPECT_TRUE(takeUserSteel().cancelled());
    EXPECT_EQ(ui.userSteelCalls, 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(user_steel_dialog_keys, number_boxes_take_digits_signs_separators_and_editing_keys) {
    for (char32_t key : {U'0', U'7', U'9', U'-', U'+', U'.', U',', char32_t{8}, char32_t{0x7f}})
        EXPECT_TRUE(IsUserSteelNumberKey(key)) << static_cast<unsigned>(key);
    for (char32_t key : {U'a', U'E', U' ', U'/', U'ł', U'\u00a0'})
        EXPECT_FALSE(IsUserSteelNumberKey(key)) << static_cast<unsigned>(key);
}

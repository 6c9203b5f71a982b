#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "input/DesignInput.h"
#include "input/MainWindowTexts.h"
#include "input/NumberText.h"
#include "input/Outcome.h"
#include "input/SteelTable.h"
#include "input/UserInterface.h"

// The steel of the purlin: the grade chosen in the steel box, or the user
// steel typed in its dialog and remembered in "Istal.txt" (program folder).

inline constexpr const char* kUserSteelFileName = "Istal.txt";

// Messages of the steel step. The caption of the dialog's own notices is the
// dialog's caption; the fyb<fu and fyb>0 notices are plain message boxes (no
// icon, no caption: the window shows the program's title).
inline constexpr const char* kUserSteelCaption = "Stal użytkownika";
inline constexpr const char* kFybBelowFuText = "Nie jest spełniony warunek fyb<fu";
inline constexpr const char* kFybPositiveText = "Nie jest spełniony warunek fyb>0";
// No structural steel is stronger; a larger value is a typing or file fault
// that would make every ratio vanish.
inline constexpr Real kLargestUserStrength = 1000;
inline constexpr const char* kStrengthLimitText = "Nie jest spełniony warunek fyb, fu <= 1000 N/mm2";
inline constexpr const char* kNoSteelSelectedText = "Proszę wybrać gatunek stali z listy";

// The user steel dialog ("Stal użytkownika"): the texts of its three boxes and
// the two buttons, which the core serves. The dialog shows `name`, `fybText`
// and `fuText`, lets the user edit them and calls:
// - `save` for the save button: takes the fields into the design and writes
//   "Istal.txt"; the dialog stays open;
// - `proceed` for the continue button: takes the fields into the design and
//   returns true when the dialog may close (0 < fyb < fu); otherwise a message
//   was shown and the dialog waits for a correction.
// A dialog that only confirms (the batch runner) may call neither: the core
// takes and checks the fields itself after editUserSteel returns true.
// Returning false (the dialog was closed otherwise) stops the Accept command.
// The two callbacks are valid only while editUserSteel runs.
struct UserSteel {
    std::string name;     // "Nazwa materiału", the whole first line of the file
    std::string fybText;  // f_yb [N/mm²]
    std::string fuText;   // f_u [N/mm²]

    std::function<void(const UserSteel&)> save;
    std::function<bool(const UserSteel&)> proceed;
};

// The user steel as stored in "Istal.txt": three lines, the name as typed, fyb
// and fu formatted "###0" with a full stop.
struct UserSteelRecord {
    std::string name;
    Real fyb = 0;
    Real fu = 0;
};

// Reading "Istal.txt". On success `message` is empty. A missing or unreadable
// file, too few lines, a line 2/3 that is not a number, a strength that is
// not above 0 and at most kLargestUserStrength (that number is then taken as
// not read), or f_yb not below f_u gives a message
// (warning icon, caption kUserSteelCaption) naming the file and the line;
// `record` then holds what could be read (unreadable numbers stay 0) and
// the *Read flags tell which parts those are.
struct UserSteelFileReading {
    UserSteelRecord record;
    bool nameRead = false;
    bool fybRead = false;
    bool fuRead = false;
    std::optional<Message> message;
};
UserSteelFileReading ReadUserSteelFile(const std::filesystem::path& file);

// Writes "Istal.txt" atomically (code page 1250, CR LF). Line breaks in the
// name are dropped. Refused, with the file untouched, when the name holds a
// character code page 1250 cannot store or the write fails; the returned
// message (error icon, caption kUserSteelCaption) says why.
std::optional<Message> WriteUserSteelFile(const std::filesystem::path& file, const UserSteelRecord& steel);

// The dialog's boxes as it shows them on opening: the numbers unformatted
// (shortest form, the locale's decimal separator), boxes of unreadable values
// empty.
UserSteel UserSteelDialogTexts(const UserSteelFileReading& reading, const NumberLocale& locale);

// TakeSteel, the steel step of the Accept command.
// `selectedListIndex` is the 0-based selection of the steel box, -1 for none
// (the stored steelGrade then stays). Grades 1..35 take their table values.
// Grade 36 opens the user steel dialog; the values typed are taken into the
// design whether or not the dialog is later left. Without a valid grade the
// step is refused with kNoSteelSelectedText (error icon, "UWAGA:") rather than
// going on with strengths of some earlier design. Done when steelGrade,
// steelName, fyb and fu are set; a stop says why not (the command stops); a
// cancellation when the user left the user steel dialog.
Step TakeSteel(DesignInput& input, int selectedListIndex, const InputEnvironment& env, UserInterface& ui);

// Takes the dialog's three fields into the design (ParseReal for the numbers,
// with its notices) and checks them: fyb > 0 and fyb < fu. A stop with the
// message of the first failed condition; the values stay taken.
Step TakeUserSteelFields(const UserSteel& dialog, DesignInput& input, const NumberLocale& locale, UserInterface& ui);

// Key filter of the dialog's two number boxes: digits, '-', '+', '.' and ','
// pass; so do editing keys (control characters such as Backspace, Delete,
// the arrows), which the boxes need to be corrected at all. Any other typed
// character is dropped (the dialog beeps).
bool IsUserSteelNumberKey(char32_t key);

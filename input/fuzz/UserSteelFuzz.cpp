// libFuzzer target: the user steel file "Istal.txt". Whatever the bytes, the
// reading never takes a strength outside 0 < f <= 1000 N/mm² without saying
// so, and the steel step refuses every steel the design could not use.

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "input/DesignInput.h"
#include "input/Steel.h"
#include "testing/FuzzFile.h"
#include "testing/RecordingUserInterface.h"

namespace {

bool Usable(Real f) { return std::isfinite(f) && f > 0 && f <= kLargestUserStrength; }

}  // namespace

using fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzing::Put(kUserSteelFileName, data, size);
    const UserSteelFileReading reading = ReadUserSteelFile(file);
    if (!reading.message) {
        Check(reading.fybRead && reading.fuRead);
        Check(Usable(reading.record.fyb) && Usable(reading.record.fu) && reading.record.fyb < reading.record.fu);
    }
    if (reading.fybRead) Check(Usable(reading.record.fyb));
    if (reading.fuRead) Check(Usable(reading.record.fu));

    // The dialog confirmed unchanged, as the batch runner does.
    for (const char separator : {'.', ','}) {
        DesignInput input;
        RecordingUserInterface ui;
        const NumberLocale locale{separator};
        const Step taken = TakeUserSteelFields(UserSteelDialogTexts(reading, locale), input, locale, ui);
        if (taken.ok()) Check(Usable(input.fyb) && Usable(input.fu) && input.fyb < input.fu);
    }
    return 0;
}

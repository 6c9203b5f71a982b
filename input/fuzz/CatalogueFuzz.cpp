// libFuzzer target: a sheeting catalogue "Baza*.dan". The whole list and a
// record picked by position must agree, and no record with a module width
// that is not above 0 is ever taken (the stiffness divides by it).

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "input/SheetCatalogue.h"
#include "testing/FuzzFile.h"

using fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int position = data[0] % 32;
    const auto file = fuzzing::Put("Baza150.dan", data + 1, size - 1);
    const auto all = ReadSheetCatalogue(file);
    const auto one = ReadSheetRecordAt(file, position);
    if (!all.ok()) return 0;
    Check(!all.value().empty());
    for (const SheetRecord& r : all.value()) Check(r.moduleWidth > 0);
    if (static_cast<std::size_t>(position) < all.value().size()) {
        Check(one.ok());
        const SheetRecord& a = all.value()[static_cast<std::size_t>(position)];
        const SheetRecord& b = one.value();
        Check(a.designation == b.designation);
        Check((std::isnan(a.thickness) && std::isnan(b.thickness)) || a.thickness == b.thickness);
    } else {
        Check(one.stopped());
    }
    (void)SheetCountText(static_cast<int>(all.value().size()));
    return 0;
}

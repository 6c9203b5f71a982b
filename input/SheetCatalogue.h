#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "input/NumberText.h"
#include "input/Outcome.h"
#include "input/UserInterface.h"
#include "platform/Real.h"

struct DesignInput;

// The sheeting catalogues: one file per maker in the program folder,
// "Baza150.dan" .. "Baza153.dan" for sheetCatalogue 0 .. 3. The first line is
// a header; then records of eleven fields separated by commas, blanks or line
// ends (free-field). Only fields 1, 4, 5, 7 and 11 matter to the design; the
// others are read to keep the records aligned.
struct SheetRecord {
    Real ribHeight = 0;       // 1: rib height h [mm]
    Real topFlange = 0;       // 2: top flange width [mm] (information only)
    Real bottomFlange = 0;    // 3: bottom flange width [mm] (information only)
    Real moduleWidth = 0;     // 4: width of one module = rib pitch [mm]
    Real thickness = 0;       // 5: sheet thickness t [mm]
    int ribsPerSheet = 0;     // 6: (information only)
    Real moduleInertia = 0;   // 7: second moment of area of one module [mm⁴]
    Real coverWidth = 0;      // 8: (information only) [mm]
    Real mass = 0;            // 9: (information only) [kg/m²]
    Real areaPerMetre = 0;    // 10: (information only) [mm²/m]
    std::string designation;  // 11: the name shown in the list

    // Second moment per metre of roof width [cm⁴/m]: field 7 · 0.1 / field 4.
    Real inertiaPerMetre() const { return moduleInertia * 0.1f / moduleWidth; }
};

// The catalogue file of sheetCatalogue 0..3 in the program folder; empty for
// any other value.
std::filesystem::path SheetCatalogueFile(const std::filesystem::path& programFolder, int sheetCatalogue);

// The whole catalogue, records in file order. A missing or unreadable file,
// a record cut short, a field that is not a number, a module width not above
// 0, or a file without records: a stop that names the file (and the record
// and field).
Outcome<std::vector<SheetRecord>> ReadSheetCatalogue(const std::filesystem::path& file);

// The record at list position `position` (0 for the first), read afresh from
// the start of the file (so a file changed meanwhile gives what it now holds).
// Failures as above; a position past the end is a stop too. position >= 0.
Outcome<SheetRecord> ReadSheetRecordAt(const std::filesystem::path& file, int position);

// Caption of the catalogue window and of its messages.
inline constexpr const char* kSheetCatalogueCaption = "Ordu: Katalog blach";
inline constexpr const char* kSheetCatalogueWarning =
    "Dane w katalogu programu mogą mieć  wartości przybliżone lub nieaktualne. "
    "Należy je sprawdzić z danymi producenta !";

// "W katalogu jest 25 pozycji"
std::string SheetCountText(int count);

// What the catalogue window shows and does, without the window: the list, the
// three editable value boxes, and whether Accept is possible.
class SheetCatalogueChoice {
public:
    // Reads the list of the catalogue; a stop when it cannot be read, and the
    // window should then not open. Selects the first entry, hides the boxes
    // and disables Accept.
    Step open(const std::filesystem::path& programFolder, int sheetCatalogue);

    const std::vector<std::string>& designations() const { return designations_; }
    std::string countText() const { return SheetCountText(static_cast<int>(designations_.size())); }

    int selected = 0;  // list position, 0 for the first

    // Re-reads the selected record and fills the boxes: rib height "####0.0",
    // thickness "##0.00", second moment per metre "### ###.#" (cm⁴/m), with the
    // window's decimal separator. Enables Accept. A stop when the record
    // cannot be read (the boxes then stay as they were); a cancellation when
    // nothing is selected.
    Step show(const NumberLocale& locale = {});

    bool boxesVisible() const { return boxesVisible_; }
    bool acceptEnabled() const { return acceptEnabled_; }
    // The box texts as shown and as the user may have edited them.
    std::string ribHeightText, thicknessText, inertiaText;

    // Takes the three boxes through the number parser into ribHeight,
    // sheetThickness and sheetInertia (blanks between digits of the second
    // moment, as its grouped format writes them, are dropped first). Does
    // nothing and returns false while Accept is disabled (no record shown yet).
    bool accept(DesignInput& input, UserInterface& ui, const NumberLocale& locale = {}) const;

private:
    std::filesystem::path file_;
    std::vector<std::string> designations_;
    bool boxesVisible_ = false;
    bool acceptEnabled_ = false;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/LoadSearch.h"
#include "input/DesignInput.h"
#include "input/MainWindowTexts.h"
#include "input/UserInterface.h"

// Load tables: for every section of a list and every span, the largest
// gravity and uplift loads and the load of the deflection limit L/200, each
// found by the Compute command on the user's own design (LoadSearch.h).

// One section of a sections file: the fields of the design input that make
// the section. Blank fields are 0; every radius equals r.
struct TableSection {
    std::string name;
    ShapeCode shape = ShapeCode::LippedChannel;
    Real t = 0, r = 0, h = 0, b = 0, c = 0, D = 0, E = 0, F = 0, G = 0, angle = 0;
};

// The header line every sections file starts with.
inline constexpr const char* kSectionsHeader = "name,shape,t,r,h,b,c,D,E,F,G,angle";

struct SectionsFile {
    std::vector<TableSection> sections;
    std::string error;  // the first line that could not be read, named by number; empty when read

    bool ok() const { return error.empty(); }
};

// Reads a sections file (UTF-8, LF or CR LF): the header, then one section
// per line; blank lines are skipped. The shape is a shape code (6, 7, 8, 10);
// numbers use a full stop. A wrong header, a line with other than 12 fields,
// an empty name, a shape not offered or a field that is not a number is an
// error naming the line.
SectionsFile ParseSectionsCsv(std::string_view text);

// "FROM:TO:STEP" in mm, FROM <= TO, STEP > 0, all whole and at most 32000:
// the spans FROM, FROM + STEP, ... up to TO. Nothing for anything else.
std::optional<std::vector<int>> ParseSpans(std::string_view text);

// The design with the section put in place of its own (shape, thickness,
// radii all equal to r, dimensions, bend angle).
DesignInput WithSection(const DesignInput& design, const TableSection& section);

// The user of a table's runs: every question is answered OK and every
// modal step confirmed unchanged, as a batch run does; a support window whose
// data are refused skips a support without bearing and stops otherwise.
// Nothing is told: a stop is the text of its cells.
class ConfirmingTableUser : public UserInterface {
public:
    void showMessage(const Message&) override {}
    bool askOkCancel(const Message&) override { return true; }
    bool editMoments(MomentsDialogState&) override { return true; }
    SupportWindowAnswer runSupportWindow(SupportWindowState& state) override;
    bool editUserSteel(UserSteel&) override { return true; }
};

// One cell: the three loads of one section at one span.
struct LoadTableCell {
    int span = 0;                 // [mm]
    std::optional<Message> stop;  // the design stops at this span (Accept, section step, sheeting)
    LoadLimit gravity, uplift, deflection;
};

struct LoadTableBlock {
    std::string section;
    std::vector<LoadTableCell> cells;  // one per span, in the order given
    int computes = 0;                  // Compute runs of the block
    std::string steelName;             // the steel as the first accepted span read it
    Real fyb = 0;                      // [N/mm²]; 0 when no span was accepted
};

// The table of one section: the design's roof, sheeting, steel, scheme,
// bracing, supports and fastening with this section, at every span, read
// through the main window's texts and checked as Accept and Compute check
// them (one load case, q_gr = 1 kN/m while reading). The gross section is
// computed once per section; what depends on the span (S_req, the bracing
// rules) is checked per span. Every question and modal step goes through
// `ui`, which should confirm them; nothing is told.
LoadTableBlock ComputeLoadTableBlock(const DesignInput& design, const InputEnvironment& env,
                                     const TableSection& section, const std::vector<int>& spans, UserInterface& ui);

// The table as CSV: the header line
//   section,span_mm,q_gravity_kN_m,governing_gravity,q_uplift_kN_m,governing_uplift,q_L200_kN_m
// and a row per section and span. Loads are rounded down to 0.01 kN/m, so
// that a printed load passes; a stop puts its text (one line, quoted) in the
// load column and leaves the governing column empty. LF line ends.
std::string LoadTableCsv(const std::vector<LoadTableBlock>& blocks);

// A load rounded down to 0.01 kN/m as the table prints it ("3.47"); "-" for
// a load that does not limit (not finite).
std::string TableLoadText(Real load);

// The text of a stop as one line: its lines joined by blanks.
std::string OneLine(std::string_view text);

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "checks/LoadTable.h"

// The load table printed as PDF through Qt's PDF writer: A4 landscape pages
// framed like the report's, a heading with the design the table was made for,
// and one block per section with the spans across and the rows gravity,
// uplift and deflection L/200 [kN/m]; the smaller of the gravity load and the
// deflection load (the governing limit) is set in bold, the governing check
// of the gravity load is named under it, and a stop is marked in its cells
// and told under the block. Needs a QGuiApplication. False with `error` when
// the file cannot be written.
bool WriteLoadTablePdf(const std::filesystem::path& file, const DesignInput& design,
                       const std::vector<LoadTableBlock>& blocks, std::string& error);

#pragma once

#include <cstdio>

#include "BatchOptions.h"

// ordu-batch --load-table SECTIONS.csv --spans FROM:TO:STEP [--out FILE]
// [--pdf FILE]: the design of the program folder (Km.cfg, T2.cfg; --folder as
// for a single run) with every section of the file at every span
// (ComputeLoadTableBlock), the sections spread over the machine's cores. The
// table goes as CSV to --out (written whole or not at all) or to `out`, and
// with --pdf as an A4 landscape table (LoadTablePdf.h). A line with the
// count of sections, spans and Compute runs and the time goes to `err`.
// Exit code: 2 for a command line, folder, settings, sections file or output
// error, else 0 (a stop of one section or span is a cell of the table).
int RunLoadTable(const BatchOptions& options, std::FILE* out, std::FILE* err);

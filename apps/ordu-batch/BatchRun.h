#pragma once

#include <cstdio>
#include <optional>

#include "BatchOptions.h"
#include "checks/GoverningCheck.h"

class UserInterface;

// What a run of many designs keeps of each besides its exit code.
struct BatchDesignOutcome {
    std::optional<GoverningCheck> governing;  // a completed Compute: the check nearest its limit
};

// Exit codes of ordu-batch.
enum BatchExitCode : int {
    kExitDone = 0,        // every step ran and every output asked for was written
    kExitStopped = 1,     // a check of the design stopped the run; the message says why
    kExitSetupError = 2,  // command line, folder, settings file or output file (or picture) error
};

// The whole chain without windows, as the main window runs it on start,
// Accept and Compute: folders, Km.cfg and T2.cfg, report texts, shape change
// and refresh, the Accept checks, the load reading, the section step with its
// confirmation (trace files and "Kmrysrob.bmp"), the Compute command
// ("Wyniki.txt" and its trace files) with the report pictures, then the
// outputs asked for (--json, --pdf, --emf). Readable results go to `out`; every message of the core
// goes through `ui`. The settings files are read, never written. The section
// and report pictures need a QGuiApplication to exist.
// With `outcome`, a run whose Compute completed also gives its governing check.
int RunBatch(const BatchOptions& options, UserInterface& ui, std::FILE* out, BatchDesignOutcome* outcome = nullptr);

#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BatchOptions.h"

// ordu-batch --folders LIST: every program folder named in the list file (one
// per line; blank lines and lines starting with '#' are skipped; a relative
// folder is taken from the list's own folder) runs as --folder would, with
// --json results.json (and with --pdf, --pdf report.pdf) in that folder, but
// without trace files, and without pictures unless a report is asked for.
// The designs are spread over the machine's cores; each has its own session
// and user interface, so nothing is shared but the read-only options. With
// --pdf they run one after another (the pictures are painted through Qt).
//
// One line per design on `out`, in the order of the list, as soon as it and
// those before it are done:
//   FOLDER<TAB>pass<TAB>0.873<TAB>u1 10.3b    (the largest utilisation and its check)
//   FOLDER<TAB>fail<TAB>1.120<TAB>u2 10.3b
//   FOLDER<TAB>stop<TAB>TEXT                   (the message that stopped it, one line)
//   FOLDER<TAB>error<TAB>TEXT                  (folder, settings or output error)
// Each design's messages go to `err` after its folder. Returns the worst exit
// code of the designs (kExitSetupError when the list cannot be read).
int RunManyDesigns(const BatchOptions& options, std::FILE* out, std::FILE* err);

// The folders of a list file's text, relative ones joined to `base`.
std::vector<std::filesystem::path> ReadFolderList(const std::string& text, const std::filesystem::path& base);

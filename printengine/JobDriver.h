#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "printengine/Device.h"

namespace folior {

// What the print engine's entry point hands the job driver.
struct JobEnvironment {
    std::filesystem::path workingFolder;  // where W_KK.TXT, W_X.TXT, fort.91 and $a1.emf are looked for
    std::optional<std::string> argument;  // the job file path from the command line (UTF-8); relative to workingFolder
    std::filesystem::path tempFolder;     // where the preview's private scratch file is made
    std::optional<std::filesystem::path> pdfFile;  // render the printer path into this PDF instead
    // The first page's file of a metafile export, chosen by the caller: the
    // save dialog is not shown.
    std::optional<std::filesystem::path> metafileFile;
    std::string pdfTitle;  // the PDF's title, author and subject (UTF-8)
    std::string pdfAuthor;
    std::string pdfSubject;
};

struct JobOutcome {
    int resultCode = 0;
    int pageCounter = 1;
    bool interpreterRan = false;
    std::filesystem::path resultFile;  // where W_X.TXT was (to be) written
    bool resultWritten = false;
};

// Runs one job: reads the job file, decides the output, asks for the file
// name when the job wants the save dialog, calls the page interpreter once
// and writes the result file. Result codes: -11 no job file, -12 job file
// unreadable, -13 first page description missing, 0 save dialog cancelled,
// -2 the job needs the print or save dialog and the host can show none,
// otherwise what the interpreter returned (interpretPages; among them -14 when
// a record cannot fit on any page). The trace "fort.91" is written
// when it exists in the working folder. Never throws.
JobOutcome runJob(const JobEnvironment& environment, DeviceFactory& factory);

}  // namespace folior

#pragma once

#include <filesystem>

#include "pageformat/PageDescription.h"
#include "platform/Real.h"
#include "printengine/Device.h"

namespace folior {

class Trace;

// How one job is to be drawn.
struct InterpreterOptions {
    bool metafile = false;   // metafile files or the preview: no margins, no bitmap fit check, no gap rule
    bool clipboard = false;  // the preview: one tall page, no page breaks, frame drawn in a second pass
    Real leftMargin = 0;     // inches; a negative value leaves the engine's 0.5 inch
    Real rightMargin = 0;
    Real verticalMargin = 0;              // top and, equally, bottom
    int charactersPerLine = -2;           // above 80: one character size for the whole job
    std::filesystem::path scratchFolder;  // where the preview's private scratch file is made
    // Relative bitmap paths are taken from here (the engine's working
    // folder); empty: from the process's current folder.
    std::filesystem::path workingFolder;
};

// Reads the records of a first page-description file (and the continuation
// template, when given) and draws them on one device: converts millimetres to
// pixels, keeps pens, fonts and positions, cuts the galley into pages, draws
// the template at the top of every further page, numbers the pages, and in the
// preview draws the frame around the finished content in a second pass.
//
// Returns the job's result code: what opening the device returned when that
// failed (0 cancelled, -2, -6), what starting the document returned when that
// was refused (0 or less), kRecordNeverFits when a record cannot fit on any
// page (the pages before it are delivered, the job ends there), -2 when a
// page or the output could not be completed, and otherwise the positive value
// of starting the document.
// pageCounter goes in as the number of the first numbered text and comes back
// advanced by the numbered texts printed.
//
// host shows the one message the engine may show (a damaged bitmap); trace may
// be null.
int interpretPages(Device& device, DeviceFactory& host, pageformat::PageDescription& first,
                   pageformat::ContinuationTemplate* continuation, const InterpreterOptions& options, int& pageCounter,
                   Trace* trace);

// The page limit of one job: a galley that would need more pages (a record
// placed absurdly far down, for example) ends the job with kRecordNeverFits
// at the record that overflows the last page allowed.
inline constexpr int kMaxPages = 2000;

// Result code of a job that ended at a record that cannot be placed: it
// overflows again on the fresh page it was moved to (placed below the current
// position into the bottom reserve, or taller than the room of a page), or it
// overflows the last page the limit allows.
inline constexpr int kRecordNeverFits = -14;

}  // namespace folior

#pragma once

#include <filesystem>

#include "platform/AtomicFile.h"

class QImage;

// Saves an image as a file (format as Qt names it, "BMP") the way every
// output is written: encoded in memory, then a temporary file renamed over
// the target (platform/AtomicFile.h). A full disk leaves the old picture or
// none, never a cut-short one; a link under the name is replaced.
AtomicWriteResult SaveImageAtomic(const QImage& image, const std::filesystem::path& file, const char* format);

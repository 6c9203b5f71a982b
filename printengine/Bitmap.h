#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "printengine/Device.h"

namespace folior {

// A bitmap file named by a page description, read and checked before any
// device sees it: an uncompressed Windows BMP whose headers, colour table and
// pixel rows all lie inside the file. Nothing is ever read past its end.
enum class BitmapStatus {
    Ok,
    NotRead,  // cannot be opened, read or held in memory: skipped without a word
    Invalid,  // not a usable uncompressed BMP: skipped with the DIB-header message
};

// Above these a file is no report picture: refusing it keeps every reader and
// device from allocating without bound.
inline constexpr std::uintmax_t kLargestBitmapFile = 256u * 1024u * 1024u;
inline constexpr std::uint64_t kLargestBitmapPixels = 64u * 1024u * 1024u;

struct BitmapFile {
    BitmapStatus status = BitmapStatus::NotRead;
    std::vector<std::uint8_t> bytes;
    DibView view;  // points into bytes; valid while this object lives and is not moved
};

// Checks the bytes of a BMP file; the view of an Ok result points into bytes.
BitmapStatus checkBitmap(const std::vector<std::uint8_t>& bytes, DibView& view);

// Reads and checks a file. Files above 256 MB are not read (NotRead).
BitmapStatus loadBitmap(const std::filesystem::path& file, BitmapFile& out);

}  // namespace folior

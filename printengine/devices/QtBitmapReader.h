#pragma once

#include <filesystem>
#include <string_view>

#include "printengine/Bitmap.h"

// Bitmaps a page description names, read with Qt's image reader: every form
// of Windows BMP an image editor writes (V4 and V5 info headers, OS/2 core
// headers, top-down rows, palettes, bit fields, RLE) becomes the plain
// uncompressed 24-bit DIB the devices draw. Only BMP is decoded, and only
// within the file size cap of Bitmap.h and 16 M pixels (4096 x 4096), checked
// before the pixels are read.
namespace folior {

// Decodes the bytes of a BMP file. Ok with `out` holding the plain DIB and its
// view; Invalid when the bytes are not a BMP Qt can read within the caps.
BitmapStatus decodeBitmapWithQt(std::string_view bytes, BitmapFile& out);

// Reads and decodes a file: NotRead when it is missing, not a regular file,
// larger than the cap or unreadable; otherwise as decodeBitmapWithQt.
BitmapStatus readBitmapWithQt(const std::filesystem::path& file, BitmapFile& out);

}  // namespace folior

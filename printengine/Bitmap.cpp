/*
 * Reads a BMP file into memory and checks its headers before any device draws it. loadBitmap
 * refuses files above the size limit and reads the whole file. checkBitmap then validates the
 * 14-byte file header and the 40-byte info header and fills a DibView whose pointers lie inside
 * the byte vector. The view is filled only on Ok; loadBitmap resets its output first, so a failed
 * load leaves an empty view.
 */
#include "printengine/Bitmap.h"

#include <fstream>
#include <limits>

namespace folior {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::uintmax_t kLargestFile = kLargestBitmapFile;
constexpr std::uint64_t kLargestPixelCount = kLargestBitmapPixels;

// Little-endian 32-bit read; the four bytes from `at` must exist, which the caller's size check
// guarantees.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Same bits read as signed, so 0xFFFFFFFF gives -1; a negative height marks rows stored top-down.
std::int32_t s32(const std::vector<std::uint8_t>& b, std::size_t at) { return static_cast<std::int32_t>(u32(b, at)); }

std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

BitmapStatus checkBitmap(const std::vector<std::uint8_t>& bytes, DibView& view) {
    const std::size_t size = bytes.size();
    // 54 bytes cover both headers, so every fixed-offset read below (the last, at 46, ends at byte
    // 50) stays inside the vector.
    if (size < kFileHeaderBytes + kInfoHeaderBytes) return BitmapStatus::Invalid;
    if (bytes[0] != 'B' || bytes[1] != 'M') return BitmapStatus::Invalid;
    if (u32(bytes, 14) != kInfoHeaderBytes) return BitmapStatus::Invalid;
    const std::int32_t width = s32(bytes, 18);
    const std::int32_t height = s32(bytes, 22);
    const std::uint16_t planes = u16(bytes, 26);
    const std::uint16_t bitCount = u16(bytes, 28);
    const std::uint32_t compression = u32(bytes, 30);
    const std::uint32_t coloursUsed = u32(bytes, 46);
    // Width must be positive. Height may have either sign but must not be zero or the one int32
    // whose negation does not fit.
    if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min()) return BitmapStatus::Invalid;
    if (planes != 1 || compression != 0) return BitmapStatus::Invalid;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return BitmapStatus::Invalid;

    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -static_cast<std::int64_t>(height) : height);
    // The product is taken in 64 bits: 10000 x 10000 gives 10^8 pixels, above the 67,108,864
    // allowed, and is refused.
    if (static_cast<std::uint64_t>(width) * rows > kLargestPixelCount) return BitmapStatus::Invalid;

    std::uint64_t colours = coloursUsed;
    // Palette formats: a colours-used of zero means the full table of 2^bitCount entries, so 8
    // bits gives 256. More entries than the bits can index is invalid. Deeper formats may carry an
    // optional table of up to 256 entries.
    if (bitCount <= 8) {
        const std::uint64_t full = 1u << bitCount;
        if (colours == 0) colours = full;
        if (colours > full) return BitmapStatus::Invalid;
    } else if (colours > 256) {
        return BitmapStatus::Invalid;
    }
    // The table follows the info header at 4 bytes per entry; 256 entries end at 14 + 40 + 1024 =
    // 1078.
    const std::uint64_t tableEnd = kFileHeaderBytes + kInfoHeaderBytes + 4 * colours;
    if (tableEnd > size) return BitmapStatus::Invalid;

    // Rows are padded to a multiple of 4 bytes: width 3 at 24 bits is 72 bits, and (72 + 31) / 32
    // x 4 = 12 bytes.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    const std::uint64_t bitsBytes = stride * rows;
    const std::uint64_t offset = u32(bytes, 10);
    // Pixels must start after the table and every row must end inside the file. Comparing against
    // size - offset only after offset <= size is known keeps the sum from overflowing.
    if (offset < tableEnd || offset > size || bitsBytes > size - offset) return BitmapStatus::Invalid;

    view.header = bytes.data() + kFileHeaderBytes;
    view.headerBytes = static_cast<std::size_t>(kInfoHeaderBytes + 4 * colours);
    view.bits = bytes.data() + offset;
    view.bitsBytes = static_cast<std::size_t>(bitsBytes);
    view.width = width;
    view.height = height;
    view.bitCount = bitCount;
    view.colourCount = static_cast<int>(colours);
    return BitmapStatus::Ok;
}

BitmapStatus loadBitmap(const std::filesystem::path& file, BitmapFile& out) {
    // Reset first, so every failure returns an empty file with no stale bytes or view.
    out = BitmapFile{};
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kLargestFile) return out.status = BitmapStatus::NotRead;
    std::ifstream in(file, std::ios::binary);
    if (!in) return out.status = BitmapStatus::NotRead;
    out.bytes.resize(static_cast<std::size_t>(size));
    // An empty file skips the read; checkBitmap then refuses it as too short.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.bytes.data()), static_cast<std::streamsize>(size)))
        return out.status = BitmapStatus::NotRead;
    return out.status = checkBitmap(out.bytes, out.view);
}

// The default host reading is loadBitmap unchanged.
BitmapStatus DeviceFactory::readBitmap(const std::filesystem::path& file, BitmapFile& out) {
    return loadBitmap(file, out);
}

}  // namespace folior

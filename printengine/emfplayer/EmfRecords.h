#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Walks the records of an Enhanced Metafile held in memory. Every record is
// checked before it is handed out: size a multiple of 4, at least 8, inside
// the bytes. The records the player reads are also checked by libUEMF's record
// safety check and by our own check of every count and offset against the
// record's size in 64-bit arithmetic. The walk stops at the end-of-file record
// or at the first record that fails.

struct EmfHeaderInfo {
    // Bounds of everything drawn, device pixels, inclusive; right < left when
    // nothing was drawn.
    std::int32_t boundsLeft = 0, boundsTop = 0, boundsRight = -1, boundsBottom = -1;
    // The picture frame, hundredths of a millimetre, inclusive.
    std::int32_t frameLeft = 0, frameTop = 0, frameRight = -1, frameBottom = -1;
    std::int32_t deviceWidthPixels = 0, deviceHeightPixels = 0;
    std::int32_t deviceWidthMm = 0, deviceHeightMm = 0;
    std::uint32_t bytes = 0;
    std::uint32_t records = 0;
    std::uint16_t handles = 0;
};

// The header of the metafile, or nullopt when the bytes do not start with a
// valid header record (type 1, the " EMF" signature, sizes inside the bytes).
std::optional<EmfHeaderInfo> ReadEmfHeader(const std::vector<std::uint8_t>& bytes);

// Calls visit(record, type) for every record from the header to the
// end-of-file record. Returns true when the walk reached the end-of-file
// record with every record safe; false when it stopped early (visit
// returning false also stops it, and makes the result false).
bool ForEachEmfRecord(const std::vector<std::uint8_t>& bytes,
                      const std::function<bool(const char* record, std::uint32_t type)>& visit);

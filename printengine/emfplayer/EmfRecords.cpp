#include "printengine/emfplayer/EmfRecords.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <cstring>

namespace {

std::uint32_t ReadU32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

bool Inside(std::uint64_t offset, std::uint64_t length, std::uint32_t size) { return offset + length <= size; }

// Our own check of the counts and offsets of the records the player reads,
// in 64-bit arithmetic: the library's check does not cover every one of them
// against counts large enough to wrap around.
bool ContentsFit(const std::uint8_t* record, std::uint32_t type, std::uint32_t size) {
    const auto u32 = [&](std::size_t at) { return at + 4 <= size ? ReadU32(record + at) : 0xFFFFFFFFu; };
    switch (type) {
    case U_EMR_SETTEXTALIGN:
    case U_EMR_SETBKMODE:
    case U_EMR_SELECTOBJECT:
    case U_EMR_DELETEOBJECT:
    case U_EMR_SETTEXTCOLOR:
    case U_EMR_SETBKCOLOR: return size >= 12;
    case U_EMR_MOVETOEX:
    case U_EMR_LINETO: return size >= sizeof(U_EMRMOVETOEX);
    case U_EMR_RECTANGLE:
    case U_EMR_ELLIPSE: return size >= sizeof(U_EMRRECTANGLE);
    case U_EMR_CREATEPEN: return size >= sizeof(U_EMRCREATEPEN);
    case U_EMR_CREATEBRUSHINDIRECT: return size >= sizeof(U_EMRCREATEBRUSHINDIRECT);
    case U_EMR_EXTCREATEPEN: return size >= offsetof(U_EMREXTCREATEPEN, elp) + offsetof(U_EXTLOGPEN, elpStyleEntry);
    case U_EMR_EXTCREATEFONTINDIRECTW: return size >= 12 + sizeof(U_LOGFONT);
    case U_EMR_POLYLINE:
    case U_EMR_POLYLINETO:
        return size >= offsetof(U_EMRPOLYLINE, aptl) &&
               Inside(offsetof(U_EMRPOLYLINE, aptl), std::uint64_t{u32(offsetof(U_EMRPOLYLINE, cptl))} * 8, size);
    case U_EMR_POLYLINE16:
    case U_EMR_POLYLINETO16:
        return size >= offsetof(U_EMRPOLYLINE16, apts) &&
               Inside(offsetof(U_EMRPOLYLINE16, apts), std::uint64_t{u32(offsetof(U_EMRPOLYLINE16, cpts))} * 4, size);
    case U_EMR_EXTTEXTOUTW: {
        constexpr std::size_t text = offsetof(U_EMREXTTEXTOUTW, emrtext);
        if (size < text + sizeof(U_EMRTEXT) + 4) return false;
        const std::uint32_t chars = u32(text + offsetof(U_EMRTEXT, nChars));
        const std::uint32_t options = u32(text + offsetof(U_EMRTEXT, fOptions));
        const std::size_t dxAt = text + sizeof(U_EMRTEXT) + ((options & U_ETO_NO_RECT) ? 0 : sizeof(U_RECTL));
        if (dxAt + 4 > size) return false;
        const std::uint32_t offDx = u32(dxAt);
        return Inside(u32(text + offsetof(U_EMRTEXT, offString)), std::uint64_t{chars} * 2, size) &&
               (offDx == 0 || Inside(offDx, std::uint64_t{chars} * 4, size));
    }
    case U_EMR_STRETCHDIBITS:
        return size >= sizeof(U_EMRSTRETCHDIBITS) &&
               Inside(u32(offsetof(U_EMRSTRETCHDIBITS, offBmiSrc)), u32(offsetof(U_EMRSTRETCHDIBITS, cbBmiSrc)),
                      size) &&
               Inside(u32(offsetof(U_EMRSTRETCHDIBITS, offBitsSrc)), u32(offsetof(U_EMRSTRETCHDIBITS, cbBitsSrc)),
                      size);
    default: return true;
    }
}

// The records the player draws or keeps state from; others are skipped
// unread (and not handed to the library's check, which complains aloud about
// the types it does not know).
bool IsReadRecord(std::uint32_t type) {
    switch (type) {
    case U_EMR_HEADER:
    case U_EMR_EOF:
    case U_EMR_SETTEXTALIGN:
    case U_EMR_SETTEXTCOLOR:
    case U_EMR_SETBKMODE:
    case U_EMR_SETBKCOLOR:
    case U_EMR_MOVETOEX:
    case U_EMR_LINETO:
    case U_EMR_POLYLINE:
    case U_EMR_POLYLINETO:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYLINETO16:
    case U_EMR_RECTANGLE:
    case U_EMR_ELLIPSE:
    case U_EMR_CREATEPEN:
    case U_EMR_EXTCREATEPEN:
    case U_EMR_CREATEBRUSHINDIRECT:
    case U_EMR_EXTCREATEFONTINDIRECTW:
    case U_EMR_SELECTOBJECT:
    case U_EMR_DELETEOBJECT:
    case U_EMR_EXTTEXTOUTW:
    case U_EMR_STRETCHDIBITS: return true;
    default: return false;
    }
}

}  // namespace

std::optional<EmfHeaderInfo> ReadEmfHeader(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < sizeof(U_EMRHEADER) - sizeof(U_SIZEL) - 12) return std::nullopt;
    if (ReadU32(bytes.data()) != U_EMR_HEADER) return std::nullopt;
    const std::uint32_t size = ReadU32(bytes.data() + 4);
    if (size < 88 || size > bytes.size() || size % 4 != 0) return std::nullopt;
    U_EMRHEADER h{};
    std::memcpy(&h, bytes.data(), std::min<std::size_t>(size, sizeof h));
    if (h.dSignature != U_ENHMETA_SIGNATURE) return std::nullopt;
    EmfHeaderInfo info;
    info.boundsLeft = h.rclBounds.left;
    info.boundsTop = h.rclBounds.top;
    info.boundsRight = h.rclBounds.right;
    info.boundsBottom = h.rclBounds.bottom;
    info.frameLeft = h.rclFrame.left;
    info.frameTop = h.rclFrame.top;
    info.frameRight = h.rclFrame.right;
    info.frameBottom = h.rclFrame.bottom;
    info.deviceWidthPixels = h.szlDevice.cx;
    info.deviceHeightPixels = h.szlDevice.cy;
    info.deviceWidthMm = h.szlMillimeters.cx;
    info.deviceHeightMm = h.szlMillimeters.cy;
    info.bytes = h.nBytes;
    info.records = h.nRecords;
    info.handles = h.nHandles;
    return info;
}

bool ForEachEmfRecord(const std::vector<std::uint8_t>& bytes,
                      const std::function<bool(const char*, std::uint32_t)>& visit) {
    if (!ReadEmfHeader(bytes)) return false;
    std::size_t offset = 0;
    while (offset + 8 <= bytes.size()) {
        const std::uint32_t type = ReadU32(bytes.data() + offset);
        const std::uint32_t size = ReadU32(bytes.data() + offset + 4);
        if (size < 8 || size % 4 != 0 || size > bytes.size() - offset) return false;
        if (type < U_EMR_MIN || type > U_EMR_MAX) return false;
        const char* record = reinterpret_cast<const char*>(bytes.data() + offset);
        if (IsReadRecord(type) && (!ContentsFit(bytes.data() + offset, type, size) || !U_emf_record_safe(record)))
            return false;
        if (!visit(record, type)) return false;
        if (type == U_EMR_EOF) return true;
        offset += size;
    }
    return false;
}

#pragma once

// Reads a metafile back with libUEMF's record structures and collects what the
// tests assert on. Header-only test support.

#include "printengine/emfplayer/EmfRecords.h"

#include <uemf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

struct InspectedText {
    std::int32_t x = 0, y = 0;  // the reference point written
    std::u16string text;
    std::vector<std::int32_t> dx;
    U_RECTL bounds{};
};

struct InspectedPen {
    bool extended = false;
    bool geometric = false;
    std::uint32_t width = 0;
};

struct InspectedFont {
    std::int32_t height = 0, escapement = 0, weight = 0;
    std::uint8_t charSet = 0;
    std::u16string face;
};

struct EmfInspection {
    bool complete = false;  // every record safe, end record reached
    EmfHeaderInfo header;
    std::map<std::uint32_t, int> recordsByType;
    int created = 0;
    int deleted = 0;
    int liveAtEnd = 0;  // handles created and not deleted
    std::uint32_t highestHandle = 0;
    int recordCount = 0;
    std::vector<InspectedText> texts;
    std::vector<InspectedPen> pens;
    std::vector<InspectedFont> fonts;
    std::vector<U_RECTL> drawingBounds;  // of the records that carry bounds
    std::uint32_t lastTextAlign = 0;
};

inline std::uint32_t InspectU32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline EmfInspection Inspect(const std::vector<std::uint8_t>& bytes) {
    EmfInspection r;
    if (auto h = ReadEmfHeader(bytes)) r.header = *h;
    std::map<std::uint32_t, bool> live;
    r.complete = ForEachEmfRecord(bytes, [&](const char* rec, std::uint32_t type) {
        ++r.recordCount;
        ++r.recordsByType[type];
        switch (type) {
        case U_EMR_CREATEPEN: {
            U_EMRCREATEPEN p;
            std::memcpy(&p, rec, sizeof p);
            r.pens.push_back({false, false, static_cast<std::uint32_t>(p.lopn.lopnWidth.x)});
            ++r.created;
            live[p.ihPen] = true;
            r.highestHandle = std::max(r.highestHandle, p.ihPen);
            break;
        }
        case U_EMR_EXTCREATEPEN: {
            U_EMREXTCREATEPEN p;
            std::memcpy(&p, rec, sizeof p);
            r.pens.push_back({true, (p.elp.elpPenStyle & U_PS_TYPE_MASK) == U_PS_GEOMETRIC, p.elp.elpWidth});
            ++r.created;
            live[p.ihPen] = true;
            r.highestHandle = std::max(r.highestHandle, p.ihPen);
            break;
        }
        case U_EMR_EXTCREATEFONTINDIRECTW: {
            const std::uint32_t index = InspectU32(rec + 8);
            U_LOGFONT lf;
            std::memcpy(&lf, rec + 12, sizeof lf);
            InspectedFont f{lf.lfHeight, lf.lfEscapement, lf.lfWeight, lf.lfCharSet, {}};
            for (int i = 0; i < U_LF_FACESIZE && lf.lfFaceName[i]; ++i)
                f.face += static_cast<char16_t>(lf.lfFaceName[i]);
            r.fonts.push_back(f);
            ++r.created;
            live[index] = true;
            r.highestHandle = std::max(r.highestHandle, index);
            break;
        }
        case U_EMR_CREATEBRUSHINDIRECT: {
            const std::uint32_t index = InspectU32(rec + 8);
            ++r.created;
            live[index] = true;
            r.highestHandle = std::max(r.highestHandle, index);
            break;
        }
        case U_EMR_DELETEOBJECT:
            ++r.deleted;
            live.erase(InspectU32(rec + 8));
            break;
        case U_EMR_SETTEXTALIGN: r.lastTextAlign = InspectU32(rec + 8); break;
        case U_EMR_EXTTEXTOUTW: {
            U_EMREXTTEXTOUTW t;
            std::memcpy(&t, rec, sizeof t);
            InspectedText it;
            it.x = t.emrtext.ptlReference.x;
            it.y = t.emrtext.ptlReference.y;
            it.bounds = t.rclBounds;
            for (std::uint32_t i = 0; i < t.emrtext.nChars; ++i) {
                std::uint16_t u;
                std::memcpy(&u, rec + t.emrtext.offString + 2 * i, 2);
                it.text += static_cast<char16_t>(u);
            }
            const char* base = rec + offsetof(U_EMREXTTEXTOUTW, emrtext);
            const std::size_t at = sizeof(U_EMRTEXT) + ((t.emrtext.fOptions & U_ETO_NO_RECT) ? 0 : sizeof(U_RECTL));
            const std::uint32_t offDx = InspectU32(base + at);
            if (offDx)
                for (std::uint32_t i = 0; i < t.emrtext.nChars; ++i)
                    it.dx.push_back(static_cast<std::int32_t>(InspectU32(rec + offDx + 4 * i)));
            r.drawingBounds.push_back(t.rclBounds);
            r.texts.push_back(it);
            break;
        }
        case U_EMR_POLYLINE:
        case U_EMR_STRETCHDIBITS: {
            U_RECTL b;
            std::memcpy(&b, rec + 8, sizeof b);
            r.drawingBounds.push_back(b);
            break;
        }
        default: break;
        }
        return true;
    });
    r.liveAtEnd = static_cast<int>(live.size());
    return r;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

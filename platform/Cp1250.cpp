#include "platform/Cp1250.h"

#include <array>
#include <cstdint>

namespace {

constexpr char32_t kUndefined = 0xFFFD;

// Code points of the bytes 0x80..0xFF.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x20ac,     kUndefined, 0x201a, kUndefined, 0x201e,     0x2026, 0x2020, 0x2021, kUndefined, 0x2030, 0x160,  0x2039,
    0x15a,      0x164,      0x17d,  0x179,      kUndefined, 0x2018, 0x2019, 0x201c, 0x201d,     0x2022, 0x2013, 0x2014,
    kUndefined, 0x2122,     0x161,  0x203a,     0x15b,      0x165,  0x17e,  0x17a,  0xa0,       0x2c7,  0x2d8,  0x141,
    0xa4,       0x104,      0xa6,   0xa7,       0xa8,       0xa9,   0x15e,  0xab,   0xac,       0xad,   0xae,   0x17b,
    0xb0,       0xb1,       0x2db,  0x142,      0xb4,       0xb5,   0xb6,   0xb7,   0xb8,       0x105,  0x15f,  0xbb,
    0x13d,      0x2dd,      0x13e,  0x17c,      0x154,      0xc1,   0xc2,   0x102,  0xc4,       0x139,  0x106,  0xc7,
    0x10c,      0xc9,       0x118,  0xcb,       0x11a,      0xcd,   0xce,   0x10e,  0x110,      0x143,  0x147,  0xd3,
    0xd4,       0x150,      0xd6,   0xd7,       0x158,      0x16e,  0xda,   0x170,  0xdc,       0xdd,   0x162,  0xdf,
    0x155,      0xe1,       0xe2,   0x103,      0xe4,       0x13a,  0x107,  0xe7,   0x10d,      0xe9,   0x119,  0xeb,
    0x11b,      0xed,       0xee,   0x10f,      0x111,      0x144,  0x148,  0xf3,   0xf4,       0x151,  0xf6,   0xf7,
    0x159,      0x16f,      0xfa,   0x171,      0xfc,       0xfd,   0x163,  0x2d9,
};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`; returns kUndefined for a malformed,
// over-long or surrogate sequence and advances past what it consumed.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return kUndefined;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size()) return kUndefined;
        const auto next = static_cast<unsigned char>(s[pos]);
        if ((next & 0xC0) != 0x80) return kUndefined;
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kUndefined;
    return cp;
}

}  // namespace

std::string Cp1250ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        AppendUtf8(out, b < 0x80 ? char32_t{b} : kHighHalf[b - 0x80]);
    }
    return out;
}

std::string Utf8ToCp1250(std::string_view utf8, bool* lossless) {
    if (lossless) *lossless = true;
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = NextCodePoint(utf8, pos);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        char byte = '?';
        bool found = false;
        if (cp != kUndefined) {
            for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
                if (kHighHalf[i] == cp) {
                    byte = static_cast<char>(0x80 + i);
                    found = true;
                    break;
                }
            }
        }
        if (!found && lossless) *lossless = false;
        out += byte;
    }
    return out;
}

std::string ValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t start = pos;
        const char32_t cp = NextCodePoint(bytes, pos);
        if (cp == kUndefined && bytes.substr(start, pos - start) != "\xEF\xBF\xBD") {
            AppendUtf8(out, kUndefined);
            continue;
        }
        out.append(bytes.substr(start, pos - start));
    }
    return out;
}

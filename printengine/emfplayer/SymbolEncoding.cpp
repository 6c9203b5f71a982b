#include "printengine/emfplayer/SymbolEncoding.h"

#include "platform/Cp1250.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

// The Symbol encoding of 0x20..0x7E; 0 keeps the character.
constexpr std::array<char16_t, 95> kLowHalf = {
    0,      0,      0x2200, 0,      0x2203, 0,      0,      0x220B, 0, 0, 0x2217, 0, 0, 0x2212, 0, 0,  // 20-2F
    0,      0,      0,      0,      0,      0,      0,      0,      0, 0, 0,      0, 0, 0,      0, 0,  // 30-3F
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,                                    // 40-47
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,                                    // 48-4F
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,                                    // 50-57
    0x039E, 0x03A8, 0x0396, 0,      0x2234, 0,      0x22A5, 0,                                         // 58-5F
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,                                    // 60-67
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,                                    // 68-6F
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,                                    // 70-77
    0x03BE, 0x03C8, 0x03B6, 0,      0,      0,      0x223C,                                            // 78-7E
};

// The Symbol encoding of the bytes 0xA0..0xFF; 0 keeps the character.
constexpr std::array<char16_t, 96> kHighHalf = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,  // A0-A7
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,  // A8-AF
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,  // B0-B7
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,  // B8-BF
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,  // C0-C7
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,  // C8-CF
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,  // D0-D7
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,  // D8-DF
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,  // E0-E7
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,  // E8-EF
    0,      0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,  // F0-F7
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0,       // F8-FF
};

std::string Utf8Of(char32_t c) {
    const QString s = QString::fromUcs4(&c, 1);
    return s.toStdString();
}

}  // namespace

bool IsSymbolFace(std::string_view face) {
    std::string lower;
    for (char c : face) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!lower.empty() && lower.back() == ' ') lower.pop_back();
    return lower == "symbol" || lower == "symbol ce";
}

char32_t SymbolKeyToUnicode(char32_t key) {
    if (key >= 0x20 && key <= 0x7E) {
        const char16_t mapped = kLowHalf[key - 0x20];
        return mapped ? mapped : key;
    }
    if (key < 0xA0) return key;
    // The text reached us decoded from code page 1250; the face's table is by
    // the byte the writer typed.
    bool lossless = true;
    const std::string byte = Utf8ToCp1250(Utf8Of(key), &lossless);
    if (!lossless || byte.size() != 1) return key;
    const unsigned b = static_cast<unsigned char>(byte[0]);
    if (b < 0xA0) return key;
    const char16_t mapped = kHighHalf[b - 0xA0];
    return mapped ? mapped : key;
}

QString SymbolTextToUnicode(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const char32_t mapped = SymbolKeyToUnicode(c);
        out += QString::fromUcs4(&mapped, 1);
    }
    return out;
}

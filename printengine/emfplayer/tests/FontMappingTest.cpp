#include "printengine/emfplayer/GdiFont.h"
#include "printengine/emfplayer/SymbolEncoding.h"

#include <gtest/gtest.h>

#include <QRawFont>

#include <numeric>
#include <string>

namespace {

constexpr double kPixelTolerance = 1.0;

struct SymbolCase {
    const char* name;
    char32_t key;
    char32_t shown;
};

TEST(SymbolEncoding, LatinKeysAndUpperHalfShowGreekAndSigns) {
    const SymbolCase cases[] = {
        {"s sigma", U's', U'σ'},
        {"l lambda", U'l', U'λ'},
        {"c chi", U'c', U'χ'},
        {"F Phi", U'F', U'Φ'},
        {"a alpha", U'a', U'α'},
        {"b beta", U'b', U'β'},
        {"m mu", U'm', U'μ'},
        {"k kappa", U'k', U'κ'},
        {"t tau", U't', U'τ'},
        {"D Delta", U'D', U'Δ'},
        {"S Sigma", U'S', U'Σ'},
        {"W Omega", U'W', U'Ω'},
        {"j phi variant", U'j', U'ϕ'},
        {"v pi variant", U'v', U'ϖ'},
        {"V final sigma", U'V', U'ς'},
        {"J theta variant", U'J', U'ϑ'},
        {"digit kept", U'2', U'2'},
        {"minus sign", U'-', U'−'},
        {"bracket kept", U'(', U'('},
        // Bytes of the upper half arrive decoded from code page 1250.
        {"0xB1 plus-minus", U'±', U'±'},
        {"0xB9 not-equal (read as a-ogonek)", U'ą', U'≠'},
        {"0xB3 greater-equal (read as l-stroke)", U'ł', U'≥'},
        {"0xA3 less-equal (read as L-stroke)", U'Ł', U'≤'},
        {"0xB0 degree", U'°', U'°'},
        {"0xD6 square root (read as O-diaeresis)", U'Ö', U'√'},
        {"outside code page kept", U'你', U'你'},
    };
    for (const auto& c : cases) EXPECT_EQ(SymbolKeyToUnicode(c.key), c.shown) << c.name;
    EXPECT_EQ(SymbolTextToUnicode(QStringLiteral("s = F/l")), QStringLiteral("σ = Φ/λ"));
}

TEST(SymbolEncoding, FaceNames) {
    EXPECT_TRUE(IsSymbolFace("Symbol"));
    EXPECT_TRUE(IsSymbolFace("SYMBOL"));
    EXPECT_TRUE(IsSymbolFace("Symbol CE"));
    EXPECT_FALSE(IsSymbolFace("Arial CE"));
    EXPECT_FALSE(IsSymbolFace("Symbols"));
}

TEST(FontMapping, FacesMapOntoInstalledMetricCompatibleFamilies) {
    const std::pair<const char*, const char*> cases[] = {
        {"Arial CE", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman CE", "Liberation Serif"},
        {"Courier New CE", "Liberation Mono"},
        {"Symbol", "Standard Symbols PS"},
        {"System CE", "Liberation Sans"},
        {"No Such Face CE", "Liberation Sans"},
    };
    // The font database may name the family with its foundry ("Standard Symbols PS [urw]").
    for (const auto& [face, family] : cases)
        EXPECT_TRUE(InstalledFamilyFor(face).startsWith(QString::fromUtf8(family))) << face;
}

GdiLogFont Font(const char* face, int height, int width = 0) {
    GdiLogFont lf;
    lf.face = face;
    lf.height = height;
    lf.width = width;
    lf.charSet = 238;
    return lf;
}

int Sum(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

TEST(GdiFontTest, HeightsFollowTheLogicalFontRules) {
    // Negative: the em; the cell is larger by the face's ascent and descent.
    const GdiFont em(Font("Arial CE", -20));
    ASSERT_TRUE(em.isValid());
    EXPECT_GT(em.cellHeight(), 20);
    // Positive: the cell itself.
    const GdiFont cell(Font("Arial CE", 22));
    EXPECT_NEAR(cell.ascent() + cell.descent(), 22.0, kPixelTolerance);
    // Liberation Sans: ascent 0.905 em, descent 0.212 em, like the face it stands in for.
    EXPECT_NEAR(em.ascent(), 18.1, kPixelTolerance);
    EXPECT_NEAR(em.descent(), 4.24, kPixelTolerance);
}

TEST(GdiFontTest, AdvancesAreIntegerAndFollowTheFace) {
    // The mono face: every character 0.6 em, Polish letters included.
    const GdiFont mono(Font("Courier New CE", -20));
    const std::vector<int> advances = mono.advances(QStringLiteral("Zażółć gęślą"));
    ASSERT_EQ(advances.size(), 12u);
    for (int a : advances) EXPECT_EQ(a, 12);

    // A width field narrows the characters: average width 6 of a face whose own is 12.
    const GdiFont narrow(Font("Courier New CE", -20, 6));
    EXPECT_EQ(Sum(narrow.advances(QStringLiteral("abcdefghij"))), 60);

    // Running sums follow the exact advances: 100 characters of a proportional
    // face do not drift by the accumulated rounding.
    const GdiFont sans(Font("Arial CE", -13));
    const QString many(100, QLatin1Char('i'));
    EXPECT_NEAR(Sum(sans.advances(many)), 100 * 13 * 0.2222, 1.0);  // 'i' is 455/2048 em
}

TEST(GdiFontTest, SymbolTextIsMeasuredAsTheGreekItShows) {
    const GdiFont symbol(Font("Symbol", -20));
    ASSERT_TRUE(symbol.isSymbol());
    EXPECT_EQ(symbol.displayText(QStringLiteral("sl")), QStringLiteral("σλ"));
    const QRawFont raw = QRawFont::fromFont(QFont(symbol.family()));
    EXPECT_TRUE(raw.supportsCharacter(QChar(0x03C3))) << "the stand-in face has the Greek letters";
    const std::vector<int> advances = symbol.advances(QStringLiteral("s"));
    ASSERT_EQ(advances.size(), 1u);
    EXPECT_GT(advances[0], 0);
}

}  // namespace

/*
 * Draws the sixteen scheme pictures. SchemePictureNumber packs a static scheme and a brace count
 * into one number, and SchemePicture unpacks it. It draws the spans (the checked one heavy, the
 * others dashed and light), a pinned support on the left and rollers on the rest, the braces
 * inside the checked span only, and a dimension marked L under that span.
 */
#include "checks/SchemePictures.h"

#include <algorithm>

using namespace picture;

namespace {

constexpr double kBeamY = 30;
constexpr double kMargin = 26;
const Colour kLightSpan{110, 110, 110};

// The triangle's apex sits 2 units below the beam line, with a hatched strip under its base.
void AddPinnedSupport(Picture& p, double x) {
    p.add(Polygon{{{x, kBeamY + 2}, {x - 8, kBeamY + 15}, {x + 8, kBeamY + 15}}, Pen{kBlack, 1.5}, kWhite});
    AddHatchedStrip(p, x - 12, kBeamY + 15, x + 12, 5);
}

// A roller is the pinned triangle with a line across it 3 units above its base.
void AddRollerSupport(Picture& p, double x) {
    AddPinnedSupport(p, x);
    p.add(Line{{x - 12, kBeamY + 12}, {x + 12, kBeamY + 12}, Pen{kBlack, 1.5}});
}

// A lateral brace seen from the side: a tie point across the beam.
void AddBrace(Picture& p, double x) {
    const Pen pen{kBlack, 1.5};
    p.add(Ellipse{{x, kBeamY}, 5.5, 5.5, pen, kWhite});
    p.add(Line{{x - 3.9, kBeamY - 3.9}, {x + 3.9, kBeamY + 3.9}, pen});
    p.add(Line{{x - 3.9, kBeamY + 3.9}, {x + 3.9, kBeamY - 3.9}, pen});
}

}  // namespace

// Out-of-range values are clamped to the nearest picture; for example, scheme 300 with 2 braces
// gives (3 - 1) * 4 + 1 + 2 = 11.
int SchemePictureNumber(int staticScheme, int bracingCount) {
    const int scheme = std::clamp(staticScheme / 100, 1, 4);
    const int braces = std::clamp(bracingCount, 0, 3);
    return (scheme - 1) * 4 + 1 + braces;
}

Picture SchemePicture(int number) {
    if (number < 1 || number > 16) number = 1;
    const int scheme = (number - 1) / 4 + 1;
    const int braces = (number - 1) % 4;
    const int spans = scheme == 1 ? 1 : scheme == 2 ? 2 : 3;
    // Only the middle-span scheme checks span index 1 of its three spans; every other scheme
    // checks the first span.
    const int checked = scheme == 4 ? 1 : 0;  // 0-based index of the span the report checks

    Picture p;
    p.frame = kSchemePictureFrame;
    // The 440-unit frame less both margins, 388 units, is shared among the spans; three spans give
    // about 129.3 units each.
    const double span = (kSchemePictureFrame.width - 2 * kMargin) / spans;
    for (int i = 0; i < spans; ++i) {
        const double a = kMargin + i * span, b = a + span;
        const Pen heavy{kBlack, 4, Stroke::Solid, Cap::Flat}, light{kLightSpan, 2, Stroke::Dash, Cap::Flat};
        p.add(Line{{a, kBeamY}, {b, kBeamY}, i == checked ? heavy : light});
    }
    // spans + 1 supports, so each span ends on a support.
    for (int i = 0; i <= spans; ++i) {
        const double x = kMargin + i * span;
        if (i == 0) AddPinnedSupport(p, x);
        else AddRollerSupport(p, x);
    }
    const double a = kMargin + checked * span, b = a + span;
    // The braces divide the checked span equally; two braces sit at its thirds.
    for (int k = 1; k <= braces; ++k) AddBrace(p, a + span * k / (braces + 1));
    p.add(Line{{a, kBeamY + 24}, {a, kBeamY + 38}, Pen{kBlack, 1}});
    p.add(Line{{b, kBeamY + 24}, {b, kBeamY + 38}, Pen{kBlack, 1}});
    AddArrowDimension(p, {a, kBeamY + 33}, {b, kBeamY + 33}, kBlack);
    AddCentredLabel(p, {(a + b) / 2, kBeamY + 33}, "L", Font{kSansFamily, 14});
    return p;
}

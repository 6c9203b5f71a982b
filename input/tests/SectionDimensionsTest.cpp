/*
 * Tests DegenerateDimension, which returns an empty optional when a design's dimensions give a
 * section. Otherwise it returns a refusal whose error message names the box between „ and ” and
 * says either that the dimension must be greater than zero or that the section's walls vanish or
 * overlap. Shape builds one accepted section of each of four shapes from AcceptTestDesign. Each
 * case then changes a single dimension, and the refusal must blame that box. A separate test
 * covers bend angles outside their range.
 */
#include "input/SectionDimensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "input/tests/AcceptTestDesign.h"

namespace {

// Sections of the four shapes that the outline builds, as the batch
// examples use them.
DesignInput Shape(ShapeCode code) {
    // The lipped channel uses AcceptTestDesign as it is; the other shapes set only the dimensions
    // they need on top of it.
    DesignInput d = AcceptTestDesign();
    d.shapeCode = code;
    switch (code) {
    case ShapeCode::DoubleLipChannel: d.dimD = 25, d.bendAngle = 20; break;
    case ShapeCode::Sigma: d.dimH = 300, d.dimD = 60, d.dimE = 100, d.dimF = 20; break;
    case ShapeCode::LippedZ: d.dimD = 62, d.bendAngle = 15; break;
    default: break;
    }
    return d;
}

struct DimensionCase {
    const char* name;
    ShapeCode shape;
    std::function<void(DesignInput&)> change;
    const char* refusal;  // nullptr: accepted
};

// The two message endings. The test tells which one a refusal used by its ending, then checks the
// box label in front of it.
constexpr const char* kNotPositive = "”: wymiar musi być większy od zera";
constexpr const char* kOverlap = "”: przy tych wymiarach ścianki przekroju zanikają lub nakładają się na siebie";

std::string Named(const char* label, const char* suffix) { return std::string("Pole „") + label + suffix; }

// The first four cases must be accepted. A lip of 4.9 is refused like a lip of 0, because its
// corner takes it up, and a lip of 100 because the two lips meet. Setting E and F to zero, as on a
// switch from a Z, blames E first.
TEST(DegenerateDimension, RefusesWhatGivesNoSectionNamingTheBox) {
    const DimensionCase cases[] = {
        {"channel as shipped", ShapeCode::LippedChannel, [](DesignInput&) {}, nullptr},
        {"double-lip channel", ShapeCode::DoubleLipChannel, [](DesignInput&) {}, nullptr},
        {"sigma", ShapeCode::Sigma, [](DesignInput&) {}, nullptr},
        {"lipped Z", ShapeCode::LippedZ, [](DesignInput&) {}, nullptr},
        {"channel lip zero", ShapeCode::LippedChannel, [](DesignInput& d) { d.dimC = 0; }, "Usztywnienie c"},
        {"channel lip eaten by its corner", ShapeCode::LippedChannel, [](DesignInput& d) { d.dimC = 4.9f; },
         "Usztywnienie c"},
        {"channel lips meeting", ShapeCode::LippedChannel, [](DesignInput& d) { d.dimC = 100; }, "Usztywnienie c"},
        {"channel flange eaten by its corners", ShapeCode::LippedChannel, [](DesignInput& d) { d.dimB = 9.5f; },
         "Szerokość b"},
        {"sigma switched from a Z: E = F = 0", ShapeCode::Sigma, [](DesignInput& d) { d.dimE = d.dimF = 0; },
         "Wymiar E"},
        {"sigma F negative", ShapeCode::Sigma, [](DesignInput& d) { d.dimF = -5; }, "Wymiar F"},
        {"sigma stiffener deeper than the flange", ShapeCode::Sigma, [](DesignInput& d) { d.dimF = 68; }, "Wymiar F"},
        {"sigma web parts overlapping", ShapeCode::Sigma, [](DesignInput& d) { d.dimE = 180; }, "Wymiar E"},
        {"sigma upper web part vanishing", ShapeCode::Sigma, [](DesignInput& d) { d.dimD = 4; }, "Wymiar D"},
        {"double-lip return lip zero", ShapeCode::DoubleLipChannel, [](DesignInput& d) { d.dimD = 0; }, "Wymiar D"},
        {"double-lip return lips meeting", ShapeCode::DoubleLipChannel, [](DesignInput& d) { d.dimD = 101; },
         "Wymiar D"},
        {"Z lower flange zero", ShapeCode::LippedZ, [](DesignInput& d) { d.dimD = 0; }, "Półka dolna b2"},
        {"Z lower flange eaten by its bends", ShapeCode::LippedZ, [](DesignInput& d) { d.dimD = 12; },
         "Półka dolna b2"},
    };
    for (const DimensionCase& c : cases) {
        SCOPED_TRACE(c.name);
        DesignInput d = Shape(c.shape);
        c.change(d);
        const auto refusal = DegenerateDimension(d);
        if (!c.refusal) {
            EXPECT_FALSE(refusal.has_value()) << refusal->message.text;
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        // The table does not say which ending a case gets, so either ending is accepted as long as
        // the label is the expected box.
        const bool notPositive = refusal->message.text.ends_with(kNotPositive);
        EXPECT_EQ(refusal->message.text, Named(c.refusal, notPositive ? kNotPositive : kOverlap));
        EXPECT_EQ(refusal->message.icon, MessageIcon::Error);
        EXPECT_EQ(refusal->message.caption, "UWAGA:");
    }
}

// Each of -1, 90 and 120 is refused with kBendAngleRangeText and text4Index -1. So 90 itself lies
// outside the range, while the shapes above use 15 and 20.
TEST(DegenerateDimension, BendAngleOutsideItsRangeIsRefused) {
    for (const Real angle : {-1.0f, 90.0f, 120.0f}) {
        DesignInput d = Shape(ShapeCode::LippedZ);
        d.bendAngle = angle;
        const auto refusal = DegenerateDimension(d);
        ASSERT_TRUE(refusal.has_value()) << angle;
        EXPECT_EQ(refusal->message.text, kBendAngleRangeText);
        EXPECT_EQ(refusal->text4Index, -1);
    }
}

}  // namespace

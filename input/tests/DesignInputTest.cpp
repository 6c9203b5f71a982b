/*
 * Checks the two-way mapping between the shape selector's items 1 to 4, ShapeCode and the numbers
 * stored for each shape (6, 7, 8 and 10).
 */
#include "input/DesignInput.h"

#include <gtest/gtest.h>

TEST(design_input, selector_maps_to_the_four_shape_codes_and_back) {
    const ShapeCode codes[] = {ShapeCode::LippedChannel, ShapeCode::DoubleLipChannel, ShapeCode::Sigma,
                               ShapeCode::LippedZ};
    for (int item = 1; item <= 4; ++item) {
        EXPECT_EQ(ShapeCodeFromSelector(item), codes[item - 1]);
        EXPECT_EQ(SelectorFromShapeCode(codes[item - 1]), item);
    }
    // A stored number outside the four offered shapes has no selector item, shown as 0, and items
    // outside 1..4 give no shape.
    EXPECT_EQ(SelectorFromShapeCode(ShapeOfNumber(9)), 0);
    EXPECT_EQ(ShapeCodeFromSelector(5), std::nullopt);
    EXPECT_EQ(ShapeCodeFromSelector(0), std::nullopt);
    EXPECT_FALSE(IsOfferedShape(ShapeOfNumber(5)));
}

// The stored numbers of the four shapes.
TEST(design_input, shape_codes_keep_their_stored_numbers) {
    EXPECT_EQ(ShapeNumber(ShapeCode::LippedChannel), 6);
    EXPECT_EQ(ShapeNumber(ShapeCode::DoubleLipChannel), 7);
    EXPECT_EQ(ShapeNumber(ShapeCode::Sigma), 8);
    EXPECT_EQ(ShapeNumber(ShapeCode::LippedZ), 10);
    // Any 16-bit stored number survives the round trip, even the lowest.
    EXPECT_EQ(ShapeNumber(ShapeOfNumber(-32768)), -32768);
}

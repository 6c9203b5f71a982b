#pragma once

#include "platform/Picture.h"

// The scheme pictures of the report ("Schukr.bmp"): the purlin as a beam on
// its supports, the span that the report checks drawn heavy with its length L
// and its lateral braces, the neighbouring spans of a continuous beam drawn
// light. In a frame of 440 × 80 units.

inline constexpr picture::Size kSchemePictureFrame{440, 80};

// The scheme picture, 1 to 16: (staticScheme / 100 - 1) * 4 + 1 + bracingCount
// with the scheme taken as 100..400 and the braces as 0..3.
int SchemePictureNumber(int staticScheme, int bracingCount);

// Picture `number` (1 to 16; others draw picture 1): scheme (number - 1) / 4 + 1
// (1 single span, 2 two spans, 3 end span and 4 middle span of three) with
// (number - 1) % 4 braces.
Picture SchemePicture(int number);

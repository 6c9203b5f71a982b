#pragma once

#include "input/DesignInput.h"
#include "platform/Picture.h"
#include "platform/Real.h"

#include <string_view>

// The load pictures of the report ("OrduSily<u>.bmp"): the section under its
// sheeting, resting on a rafter through a cleat on its web or through its
// lower flange, with the gravity load q_gr and, where the case has it, the
// suction q_ss (uplift or pressure). In a frame of 200 × 192 units.

inline constexpr picture::Size kLoadPictureFrame{200, 192};

// Suction below this magnitude [kN/m] is not drawn.
inline constexpr Real kSignificantSuction = 0.05f;

enum class LoadPictureSection { Channel, Sigma, Zed };  // both channels share one
enum class LoadPictureSuction { None, Uplift, Pressure };

struct LoadPictureCase {
    LoadPictureSection section = LoadPictureSection::Channel;
    LoadPictureSuction suction = LoadPictureSuction::Uplift;
    bool throughFlange = false;
    bool operator==(const LoadPictureCase&) const = default;
};

// The load picture of a load case, 1 to 15: by the shape (6 and 7 share
// theirs), the suction q_ss of the case (uplift when >= 0.05, pressure when
// <= -0.05, none between) and the support (0 through the flange, else through
// the web; shape 8 always through the web):
//   shapes 6, 7: 1 uplift, 2 pressure, 11 none; through the flange 7, 8, 12;
//   shape 8:     3, 4, 13;
//   shape 10:    5, 6, 14; through the flange 9, 10, 15.
// An unknown shape is drawn as shape 6.
int LoadPictureNumber(ShapeCode shapeCode, Real suction, int supportType);

// What picture `number` shows; numbers out of range show picture 1.
LoadPictureCase LoadPictureCaseOf(int number);

// The gravity load is named q with `gravitySubscript`, the report text's own
// subscript of the language ("gr" in Polish, "g" in English).
Picture LoadCasePicture(const LoadPictureCase& c, std::string_view gravitySubscript = "gr");

#pragma once

#include "platform/Picture.h"

// Pictures of the moments dialog and the support window, described in the
// pixels of their picture boxes (width × height).

// The moment line of the static scheme under a uniform load, sagging moments
// below the beam: picture 1 a simply supported beam, 2 the span of a
// two-span beam or the end span of a three-span beam (continuous over its
// right support), 3 the middle span of a three-span beam (continuous over
// both). The moments are named My1, Mys, My2 where the dialog's columns name
// them. Any other number draws picture 1.
Picture MomentDiagram(int pictureNumber, picture::Size size);

// A purlin seen from the side, bearing on its support through its lower
// flange near its end: the bearing length s, the distance c from the member
// end to the edge of the support, the web height h_w and the reaction F_Ed.
Picture BearingDrawing(picture::Size size);

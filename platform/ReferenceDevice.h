#pragma once

// The fixed virtual screen that metafile page files are recorded against (the
// "reference device" of an Enhanced Metafile); the preview metafile has its own
// wider screen (see printengine/devices/MetafileDevices.h). It is defined once so that the
// print engine, the metafile player and the tests agree on the figures, and it
// never depends on the screen of the machine that happens to run the engine.
//
// The size is chosen so that one metafile page holds what one printed A4 page
// holds: the printer path keeps 0.9 inch left, 0.4 inch right and 0.5 inch top
// and bottom margins on a 210 x 297 mm sheet, i.e. a printable area of
// 176.98 x 271.6 mm; metafile pages are drawn with margins 0, so the whole
// reference surface is that printable area. At 96 pixels per inch this is
// 669 x 1026 pixels; the millimetre size is the area rounded to whole
// millimetres as the device reports it (177 x 272 mm).
namespace ReferenceDevice {

inline constexpr int kPixelsPerInch = 96;       // LOGPIXELSX, LOGPIXELSY
inline constexpr int kWidthPixels = 669;        // HORZRES
inline constexpr int kHeightPixels = 1026;      // VERTRES
inline constexpr int kWidthMillimetres = 177;   // HORZSIZE
inline constexpr int kHeightMillimetres = 272;  // VERTSIZE
inline constexpr int kPhysicalOffsetX = 0;      // PHYSICALOFFSETX
inline constexpr int kPhysicalOffsetY = 0;      // PHYSICALOFFSETY
// A true-colour screen reports -1 colours: "more than a palette holds",
// so the pens keep their colours (only 1 or 2 colours make them black).
inline constexpr int kNumColours = -1;  // NUMCOLORS

// Millimetres per pixel of the reference surface, as a metafile header's
// device and millimetre sizes give it.
inline constexpr double kMillimetresPerPixelX = static_cast<double>(kWidthMillimetres) / kWidthPixels;
inline constexpr double kMillimetresPerPixelY = static_cast<double>(kHeightMillimetres) / kHeightPixels;

}  // namespace ReferenceDevice

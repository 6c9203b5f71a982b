#pragma once

#include "input/DesignInput.h"
#include "platform/OneBased.h"
#include "platform/Real.h"

// The loads of a run and the roof limits their reading checks
// (ComputeRequest.h reads them from the load boxes).

inline constexpr const char* kNegativeGravityText = "Obciążenie grawitacyjne nie może być ujemne!";
inline constexpr const char* kNegativeGravityCaptionPrefix = "UWAGA: Schemat ";
inline constexpr const char* kSheetTooThinText = "Program dopuszcza minimalną grubość blechy poszycia 0.66 mm";
inline constexpr const char* kRoofSlopeText = "Program dopuszcza pochylenie dachu w granicach 0..100%";
inline constexpr const char* kRoofCaption = "UWAGA: Dach";
inline constexpr Real kMinimumSheetThickness = 0.66f;  // mm
inline constexpr Real kMaximumRoofSlope = 100.0f;      // per cent

// q_z per check position [kN/m].
using NormalLoads = OneBased<Real, 6>;

// The load normal to the roof per check position j = 1..2·loadCaseCount,
// q_z(j) = q_ss(j) − q_gr(j)·cos(roofAngle) [kN/m]; positive q_z pulls the
// purlin away from the sheeting. Positions beyond the load cases are 0.
NormalLoads NormalRoofLoads(const DesignInput& input);

inline constexpr const char* kFirstPageNumberLabel = "Numer pierwszej strony obliczeń";

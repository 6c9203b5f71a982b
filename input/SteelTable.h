#pragma once

#include <string>

#include "platform/Real.h"

// The steel grades offered in the steel box, in list order. Index = list
// position + 1. Strengths in N/mm².

inline constexpr int SteelGradeCount = 36;  // entries of the steel box
inline constexpr int UserSteelGrade = 36;   // "inna stal": typed by the user

struct SteelGrade {
    const char* name;  // UTF-8, exactly as the steel box shows it
    Real fyb;          // basic yield strength; 0 for the user steel entry
    Real fu;           // ultimate tensile strength; 0 for the user steel entry
};

// True for 1..36.
bool IsSteelGrade(int index);

// The table entry of `index` (1..36). Outside 1..36 the result is an entry
// with an empty name and zero strengths, never an out-of-range read.
const SteelGrade& SteelGradeAt(int index);

// The text of list entry `index` (1..36); empty outside that range.
std::string SteelEntryText(int index);

#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/OneBased.h"
#include "platform/Real.h"

// Shape codes of the four offered sections, with the numbers Km.cfg stores.
// A stored number outside the four is kept as it is read (it is written back
// unchanged; the section step refuses it), so a ShapeCode may hold any
// std::int16_t.
enum class ShapeCode : std::int16_t {
    LippedChannel = 6,     // "Ceownik 4-gięty"
    DoubleLipChannel = 7,  // "Ceownik 6-gięty(C+)"
    Sigma = 8,             // "Sigma"
    LippedZ = 10,          // "Zetownik 4-gięty(Z+)"
};

// The number of a shape code (Km.cfg, messages, the pictures' lists), and
// the code of a stored number, whatever it is.
constexpr std::int16_t ShapeNumber(ShapeCode code) { return static_cast<std::int16_t>(code); }
constexpr ShapeCode ShapeOfNumber(std::int16_t number) { return static_cast<ShapeCode>(number); }
// Writes the number (the tests' failure messages).
std::ostream& operator<<(std::ostream& out, ShapeCode code);

// The four offered shapes in the order of the shape selector (items 1..4).
inline constexpr std::array<ShapeCode, 4> kOfferedShapes{ShapeCode::LippedChannel, ShapeCode::DoubleLipChannel,
                                                         ShapeCode::Sigma, ShapeCode::LippedZ};

// Selector item 1..4 -> kOfferedShapes[item - 1]; nothing for any other item.
std::optional<ShapeCode> ShapeCodeFromSelector(int item);
// Shape code -> selector item 1..4; 0 when the code is not one of the four
// (the selector is then left unchanged).
int SelectorFromShapeCode(ShapeCode code);
// True for the four offered shapes.
bool IsOfferedShape(ShapeCode code);

// Static scheme codes.
enum SchemeCode : std::int16_t {
    SchemeSimple = 100,
    SchemeTwoSpan = 200,
    SchemeThreeSpanEnd = 300,
    SchemeThreeSpanMiddle = 400,
};

// Report language codes; 1 is reserved (falls back to Polish).
enum LanguageCode : std::int16_t {
    LanguagePolish = 0,
    LanguageReserved = 1,
    LanguageEnglish = 2,
    LanguageFrench = 3,
    LanguageGerman = 4,
};

// Per-support data of the web-crippling check that persist in Km.cfg
// (lines 34-39). Index u = 1..6 is the check number.
struct SupportInput {
    std::int16_t leadingCode = 0;  // persisted only
    Real SupportWidth = 0;         // s_s [mm]
    Real SupportMoment = 0;        // M_y,Ed [kNm]
    Real SupportReaction = 0;      // F_Ed [kN]
    Real fourthValue = 0;          // persisted only
    Real EndDistance = 0;          // c [mm], kept as its absolute value
    std::string SupportSymbol;     // "A 1", "B 2" ...

    friend bool operator==(const SupportInput&, const SupportInput&) = default;
};

// Everything the user sets for one design check. Lengths in mm, forces in kN,
// distributed loads in kN/m, moments in kNm, stresses in N/mm², sheet second
// moment in cm⁴/m. Texts are UTF-8. Holds no behaviour and no window.
struct DesignInput {
    // Section
    ShapeCode shapeCode = ShapeCode::LippedChannel;
    Real thickness = 0;
    Real innerRadius = 0;
    Real dimH = 0;
    Real dimB = 0;  // b; upper flange b1 for shape 10
    Real dimC = 0;  // lip c / dy / cz
    Real dimD = 0;  // D; lower flange b2 for shape 10
    Real dimE = 0;
    Real dimF = 0;
    Real dimG = 0;       // only kept
    Real bendAngle = 0;  // degrees
    std::int16_t allRadiiEqual = 0;
    OneBased<Real, 5> radii;

    // Material
    std::int16_t steelGrade = 1;  // 1..36, 36 = user steel
    Real fyb = 0;
    Real fu = 0;
    std::string steelName;
    std::int16_t formingK = 7;  // 7 roll forming, 5 other

    // Member, scheme and bracing
    std::int16_t elementLength = 0;
    std::int16_t lengthSpare = 0;
    Real muY = 0;
    Real muLT = 0;
    std::int16_t staticScheme = SchemeSimple;
    std::int16_t purlinPosition = 0;  // 0 end purlin, 1 intermediate
    std::int16_t bracingCount = 0;
    std::int16_t bracingSpacing = 0;

    // Loads: case k at positions 2k-1 (span check) and 2k (support check).
    std::int16_t loadCaseCount = 1;
    OneBased<Real, 6> axialForce;                   // kN, negative = compression
    OneBased<Real, 6> gravityLoad;                  // kN/m
    OneBased<Real, 6> suctionLoad;                  // kN/m
    std::array<std::int16_t, 6> loadPointOption{};  // 0-based, only persisted

    // Sheeting restraint
    Real sheetThickness = 0;
    Real ribHeight = 0;
    Real purlinSpacing = 0;
    Real roofWidth = 0;
    Real sheetInertia = 0;             // cm⁴/m
    Real roofSlope = 0;                // per cent
    std::int16_t fastenerPattern = 0;  // 0 every rib, 1 every second rib
    Real fastenerFactor = 1.0f;        // 1.0 or 0.2, follows fastenerPattern
    std::int16_t fastenerSpacing = 0;
    std::int16_t sheetCatalogue = 0;  // 0..3
    OneBased<std::int16_t, 6> criticalSectionOptions;
    Real roofAngle = 0;  // derived on Accept: atan(roofSlope / 100), radians

    // Support, local stability, report
    std::int16_t supportType = 1;  // 0 through the flange, 1 through the web
    bool checkSupport = false;
    std::int16_t stressLimitMode = 1;
    std::int16_t reportLanguage = LanguagePolish;
    std::string header1;
    std::string header2;
    std::int16_t firstPageNumber = 1;
    std::int16_t showIntermediate = 0;
    std::int16_t pokazSpare1 = 0;
    std::int16_t pokazSpare2 = 0;
    std::int16_t signPicture = 0;
    std::array<std::int16_t, 2> flangeSupportCodes{};
    std::array<Real, 2> flangeSupportValues{};
    OneBased<SupportInput, 6> supports;

    friend bool operator==(const DesignInput&, const DesignInput&) = default;
};

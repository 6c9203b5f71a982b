#pragma once

#include <cstdint>
#include <iosfwd>

#include "input/DesignInput.h"
#include "platform/OneBased.h"
#include "platform/Real.h"

// The mid-line model of the section: a chain of straight walls and circular
// arcs from the free edge of the first lip to the free edge of the last lip.
// Frame: x along the flanges, y along the web (up); mm and radians. The chain
// is built in a construction frame per shape; ComputeAreaAndCentroid and
// ShiftToCentroid then move every coordinate to centroidal axes in place.

enum class WallKind : std::int16_t {
    Straight = 0,
    MainCorner = 1,  // web-flange corner, radius rm
    LipCorner = 2,   // flange-lip corner, radius R1
    ExtraBend = 3,   // return-lip bends (shape 7), web-stiffener bends (shape 8)
};

// One wall. The five reals are kept in one array, as the trace files print
// them (value 1..5); the named accessors give their meaning per kind:
//   straight: x1, y1 (start), x2, y2 (end), theta (direction of travel)
//   arc:      theta0 (direction at its start), phi (signed opening angle,
//             > 0 anticlockwise), xc, yc (centre), radius (mid-line)
// Directions are accumulated angles (5π/2 rather than π/2). An arc has no
// start point of its own: it starts at the end point of the wall before it.
struct OutlineWall {
    WallKind kind = WallKind::Straight;
    OneBased<Real, 5> value;

    std::int16_t stiffenerRole = 0;     // 0 none, 1 edge stiffener, 2 web stiffener (shape 8)
    std::int16_t plateElement = 0;      // 1 first flange, 2 web (part), 3 second flange; 0 otherwise
    std::int16_t stiffenedElement = 0;  // plane element a stiffener wall stiffens; 0 otherwise
    std::int16_t elementClass = 0;      // 1 free edge, 2 flange, 3 web part; 0 otherwise
    std::int16_t traceCode = 0;         // only written to the trace files

    bool isArc() const { return kind != WallKind::Straight; }

    Real& x1() { return value[1]; }
    Real& y1() { return value[2]; }
    Real& x2() { return value[3]; }
    Real& y2() { return value[4]; }
    Real& theta() { return value[5]; }
    Real x1() const { return value[1]; }
    Real y1() const { return value[2]; }
    Real x2() const { return value[3]; }
    Real y2() const { return value[4]; }
    Real theta() const { return value[5]; }

    Real& theta0() { return value[1]; }
    Real& phi() { return value[2]; }
    Real& xc() { return value[3]; }
    Real& yc() { return value[4]; }
    Real& radius() { return value[5]; }
    Real theta0() const { return value[1]; }
    Real phi() const { return value[2]; }
    Real xc() const { return value[3]; }
    Real yc() const { return value[4]; }
    Real radius() const { return value[5]; }

    friend bool operator==(const OutlineWall&, const OutlineWall&) = default;
};

inline constexpr int MaxOutlineWalls = 30;

struct SectionOutline {
    ShapeCode shapeCode{};               // 0 before it is built
    std::int16_t wallCount = 0;          // as in the shape table (input/ShapeTraits.h); 0 for an unknown shape
    std::int16_t wallCountExtended = 0;  // equal to wallCount when built; used by the effective section
    OneBased<OutlineWall, MaxOutlineWalls> walls;

    // Construction quantities kept for the later steps (construction frame
    // values; they are not shifted with the walls).
    Real t = 0;   // thickness
    Real rm = 0;  // t/2 + innerRadius: mid-line radius of the main corners
    Real R1 = 0;  // mid-line radii of the lip corners and extra bends
    Real R2 = 0;
    Real R3 = 0;
    Real H = 0;             // dimH - t, mid-line height
    Real Hh = 0;            // H / 2
    Real alpha = 0;         // bendAngle in radians (shapes 7 and 10)
    Real xL = 0;            // dimB - t: abscissa of the lip mid-line (shapes 6, 7, 8)
    Real flangeWidth1 = 0;  // shape 10: b1 - t (mid-line upper flange width)
    Real flangeWidth2 = 0;  // shape 10: b2 - t (mid-line lower flange width)
    Real beta = 0;          // shape 8: inclination of the sloping web parts

    friend bool operator==(const SectionOutline&, const SectionOutline&) = default;
};

// Builds the outline of input.shapeCode from the outer dimensions in the
// construction frame, its walls in the order the shape table names them. Any
// other shape code gives an outline with wallCount 0. Nothing is validated
// here: odd dimensions (a lip shorter than its corner) give walls that run
// backwards, as the geometry says.
SectionOutline BuildSectionOutline(const DesignInput& input);

// A point of the mid-line.
struct OutlinePoint {
    Real x = 0;
    Real y = 0;
};

// The start point of wall w: (x1, y1) of a straight wall, the end point of the
// wall before it for an arc (wall 1 is always straight).
OutlinePoint WallStart(const SectionOutline& outline, int w);

// Number of chords that replaces an arc of opening angle phi: floor(|phi| / 4°),
// at least 3 (also when phi is not a number), at most 100000.
int ArcChordCount(Real phi);

// One chord of an arc, always described in the direction of travel of the arc
// (from its start towards its end), whichever way it was generated.
struct ArcChord {
    int index = 0;            // 1..n, counted from the arc's start
    Real x1 = 0, y1 = 0;      // start (in the direction of travel)
    Real x2 = 0, y2 = 0;      // end
    Real length = 0;          // 2R·sin(|phi|/(2n))
    Real direction = 0;       // the chord's own direction theta0 + (2i - 1)·phi/(2n)
    Real startDirection = 0;  // direction of the arc at the chord's start, theta0 + (i - 1)·phi/n
};

// The chords of one arc, generated one after the other without allocation.
// Forwards: chord 1 starts at the given point (the arc's start) and every
// chord starts where the previous one ended. Backwards: the given point is the
// arc's far end; the chords come in the order n, n-1, .., 1, each one's start
// found by subtracting its vector from its end.
//   for (const ArcChord& c : ArcChords::Forwards(arc, start)) ...
class ArcChords {
public:
    static ArcChords Forwards(const OutlineWall& arc, OutlinePoint start);
    static ArcChords Backwards(const OutlineWall& arc, OutlinePoint end);

    int count() const { return n_; }

    class Iterator {
    public:
        const ArcChord& operator*() const { return chord_; }
        const ArcChord* operator->() const { return &chord_; }
        Iterator& operator++();
        bool operator!=(const Iterator& other) const { return step_ != other.step_; }
        bool operator==(const Iterator& other) const { return step_ == other.step_; }

    private:
        friend class ArcChords;
        const ArcChords* owner_ = nullptr;
        int step_ = 0;  // 0..n: chords produced so far
        ArcChord chord_;
        void produce();
    };

    Iterator begin() const;
    Iterator end() const;

private:
    Real theta0_ = 0, phi_ = 0;
    Real chordLength_ = 0;
    Real anchorX_ = 0, anchorY_ = 0;
    bool backwards_ = false;
    int n_ = 0;
};

// The point where an arc ends when replaced by its chords (forwards from its
// start point).
OutlinePoint ArcChordsEnd(const OutlineWall& arc, OutlinePoint start);

// Length of the segment between two points.
Real SegmentLength(Real x1, Real y1, Real x2, Real y2);

// One integration segment: a straight wall, or one chord of an arc.
struct OutlineSegment {
    int wall = 0;   // wall number 1..wallCount
    int chord = 0;  // 0 for a straight wall, else the chord number 1..n
    Real x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Real length = 0;  // distance between the end points (>= 0 also for a wall running backwards)
    Real theta = 0;   // straight wall: its stored theta; chord: direction at its start
};

// Calls f(const OutlineSegment&) for every segment of walls first..last in
// outline order; arcs are replaced by their chords, the first chord starting
// at the end of the wall before the arc.
template <typename F> void ForEachSegment(const SectionOutline& outline, int first, int last, F&& f);

template <typename F> void ForEachSegment(const SectionOutline& outline, F&& f) {
    ForEachSegment(outline, 1, outline.wallCount, f);
}

// Writes one line per wall 1..lastWall: "Luk  " for an arc, "Pro  " for a
// straight wall, then its five reals (diagnostic trace layout).
void WriteOutlineTrace(const SectionOutline& outline, int lastWall, std::ostream& out);

template <typename F> void ForEachSegment(const SectionOutline& outline, int first, int last, F&& f) {
    for (int w = first; w <= last; ++w) {
        const OutlineWall& wall = outline.walls[w];
        if (!wall.isArc()) {
            OutlineSegment s{w, 0, wall.x1(), wall.y1(), wall.x2(), wall.y2(), 0, wall.theta()};
            s.length = SegmentLength(s.x1, s.y1, s.x2, s.y2);
            f(static_cast<const OutlineSegment&>(s));
            continue;
        }
        for (const ArcChord& c : ArcChords::Forwards(wall, WallStart(outline, w))) {
            OutlineSegment s{w, c.index, c.x1, c.y1, c.x2, c.y2, 0, c.startDirection};
            s.length = SegmentLength(s.x1, s.y1, s.x2, s.y2);
            f(static_cast<const OutlineSegment&>(s));
        }
    }
}

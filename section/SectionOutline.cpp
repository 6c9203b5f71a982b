#include "section/SectionOutline.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "input/DesignInput.h"
#include "platform/DesignConstants.h"

namespace {

// The accumulated directions are stored as these single-precision values:
// multiples of π computed in single precision, which are the floats nearest
// to the multiples themselves.
constexpr Real kHalfPi = kPi / 2;
constexpr Real kThreeHalfPi = 3 * kPi / 2;
constexpr Real kTwoPi = 2 * kPi;
constexpr Real kFiveHalfPi = 5 * kPi / 2;
constexpr Real kThreePi = 3 * kPi;
static_assert(kHalfPi == 1.5707964f && kThreeHalfPi == 4.712389f && kTwoPi == 6.2831855f && kFiveHalfPi == 7.853982f &&
              kThreePi == 9.424778f);

constexpr Real kDegree = kPi / 180;
// 4° as the chord count has always been taken: one unit in the last place
// below 4 · kDegree, so kept as written (the chord count of an arc whose
// opening lies at a multiple of 4° depends on that last place).
constexpr Real kChordAngle = 0.06981316f;
constexpr int kMaxArcChords = 100000;

struct Attributes {
    std::int16_t stiffenerRole, plateElement, stiffenedElement, elementClass, traceCode;
};

constexpr Attributes kLip1{1, 0, 1, 0, 0};
constexpr Attributes kLip3{1, 0, 3, 0, 0};
constexpr Attributes kFlange1{0, 1, 0, 2, 2};
constexpr Attributes kFlange3{0, 3, 0, 2, 2};
constexpr Attributes kCorner{0, 0, 0, 0, 0};
constexpr Attributes kWebEnd{0, 2, 0, 3, 1};
constexpr Attributes kWebMiddle{0, 2, 0, 3, 0};
constexpr Attributes kWebStiffener{2, 0, 2, 0, 0};

// Appends walls to an outline in chain order.
class WallChain {
public:
    explicit WallChain(SectionOutline& outline) : outline_(outline) {}

    void straight(Real x1, Real y1, Real x2, Real y2, Real theta, Attributes a) {
        OutlineWall& w = next(WallKind::Straight, a);
        w.x1() = x1;
        w.y1() = y1;
        w.x2() = x2;
        w.y2() = y2;
        w.theta() = theta;
    }

    void arc(WallKind kind, Real theta0, Real phi, Real xc, Real yc, Real radius, Attributes a) {
        OutlineWall& w = next(kind, a);
        w.theta0() = theta0;
        w.phi() = phi;
        w.xc() = xc;
        w.yc() = yc;
        w.radius() = radius;
    }

private:
    OutlineWall& next(WallKind kind, Attributes a) {
        ++outline_.wallCount;
        OutlineWall& w = outline_.walls[outline_.wallCount];
        w.kind = kind;
        w.stiffenerRole = a.stiffenerRole;
        w.plateElement = a.plateElement;
        w.stiffenedElement = a.stiffenedElement;
        w.elementClass = a.elementClass;
        w.traceCode = a.traceCode;
        return w;
    }

    SectionOutline& outline_;
};

void BuildLippedChannel(const DesignInput& in, SectionOutline& o) {
    const Real t = o.t, H = o.H, rm = o.rm, R1 = o.R1, xL = o.xL;
    const Real cL = in.dimC - t / 2;
    const Real xB = xL - R1;
    WallChain c(o);
    c.straight(xL, H - cL, xL, H - R1, kHalfPi, kLip1);
    c.arc(WallKind::LipCorner, kHalfPi, kHalfPi, xB, H - R1, R1, kLip1);
    c.straight(xB, H, rm, H, kPi, kFlange1);
    c.arc(WallKind::MainCorner, kPi, kHalfPi, rm, H - rm, rm, kCorner);
    c.straight(0, H - rm, 0, rm, kThreeHalfPi, kWebEnd);
    c.arc(WallKind::MainCorner, kThreeHalfPi, kHalfPi, rm, rm, rm, kCorner);
    c.straight(rm, 0, xB, 0, kTwoPi, kFlange3);
    c.arc(WallKind::LipCorner, kTwoPi, kHalfPi, xB, R1, R1, kLip3);
    c.straight(xL, R1, xL, cL, kFiveHalfPi, kLip3);
}

void BuildDoubleLipChannel(const DesignInput& in, SectionOutline& o) {
    const Real t = o.t, Hh = o.Hh, rm = o.rm, R1 = o.R1, R2 = o.R2, xL = o.xL, a = o.alpha;
    const Real sinA = std::sin(a), cosA = std::cos(a);
    const Real p = in.dimC - (t / 2) * (sinA + 1);
    const Real q = in.dimD - (t / 2) * (cosA + 1);
    const Real s = (p - (1 - sinA) * R2) / cosA;
    const Real xR = xL - (1 - sinA) * R2;
    const Real yR = Hh - q + s * sinA;
    const Real yC = yR + R2 * cosA;
    const Real bendSweep = kHalfPi - a;
    WallChain c(o);
    c.straight(xL - p, Hh - q, xR, yR, a, kLip1);
    c.arc(WallKind::ExtraBend, a, bendSweep, xL - R2, yC, R2, kLip1);
    c.straight(xL, yC, xL, Hh - R1, kHalfPi, kLip1);
    c.arc(WallKind::LipCorner, kHalfPi, kHalfPi, xL - R1, Hh - R1, R1, kLip1);
    c.straight(xL - R1, Hh, rm, Hh, kPi, kFlange1);
    c.arc(WallKind::MainCorner, kPi, kHalfPi, rm, Hh - rm, rm, kCorner);
    c.straight(0, Hh - rm, 0, rm - Hh, kThreeHalfPi, kWebEnd);
    c.arc(WallKind::MainCorner, kThreeHalfPi, kHalfPi, rm, rm - Hh, rm, kCorner);
    c.straight(rm, -Hh, xL - R1, -Hh, kTwoPi, kFlange3);
    c.arc(WallKind::LipCorner, kTwoPi, kHalfPi, xL - R1, R1 - Hh, R1, kLip3);
    c.straight(xL, R1 - Hh, xL, -yC, kFiveHalfPi, kLip3);
    c.arc(WallKind::ExtraBend, kFiveHalfPi, bendSweep, xL - R2, -yC, R2, kLip3);
    c.straight(xR, -yR, xL - p, q - Hh, kThreePi - a, kLip3);
}

void BuildSigma(const DesignInput& in, SectionOutline& o) {
    const Real t = o.t, Hh = o.Hh, rm = o.rm, R1 = o.R1, R2 = o.R2, R3 = o.R3, xL = o.xL;
    const Real F = in.dimF, E = in.dimE;
    const Real cL = in.dimC - t / 2;
    const Real Dm = in.dimD - t / 2;
    // The slope uses the mid-line depth F - t, while the stiffener's middle
    // part lies at x = F.
    const Real beta = std::atan((F - t) / ((in.dimH - 2 * in.dimD - E) / 2));
    o.beta = beta;
    const Real tanHalf = std::tan(beta / 2);
    const Real sinB = std::sin(beta), cosB = std::cos(beta);
    const Real y5 = Hh - Dm + R2 * tanHalf;
    const Real xa = (1 - cosB) * R2;
    const Real ya = y5 - R2 * sinB;
    const Real xb = F - (1 - cosB) * R3;
    const Real yb = E / 2 - (tanHalf - sinB) * R3;
    const Real y9 = E / 2 - R3 * tanHalf;
    WallChain c(o);
    c.straight(xL, Hh - cL, xL, Hh - R1, kHalfPi, kLip1);
    c.arc(WallKind::LipCorner, kHalfPi, kHalfPi, xL - R1, Hh - R1, R1, kLip1);
    c.straight(xL - R1, Hh, rm, Hh, kPi, kFlange1);
    c.arc(WallKind::MainCorner, kPi, kHalfPi, rm, Hh - rm, rm, kCorner);
    c.straight(0, Hh - rm, 0, y5, kThreeHalfPi, kWebEnd);
    c.arc(WallKind::ExtraBend, kThreeHalfPi, beta, R2, y5, R2, kWebStiffener);
    c.straight(xa, ya, xb, yb, kThreeHalfPi + beta, kWebStiffener);
    c.arc(WallKind::ExtraBend, kThreeHalfPi + beta, -beta, F - R3, y9, R3, kWebStiffener);
    c.straight(F, y9, F, -y9, kThreeHalfPi, kWebMiddle);
    c.arc(WallKind::ExtraBend, kThreeHalfPi, -beta, F - R3, -y9, R3, kWebStiffener);
    c.straight(xb, -yb, xa, -ya, kThreeHalfPi - beta, kWebStiffener);
    c.arc(WallKind::ExtraBend, kThreeHalfPi - beta, beta, R2, -y5, R2, kWebStiffener);
    c.straight(0, -y5, 0, rm - Hh, kThreeHalfPi, kWebEnd);
    c.arc(WallKind::MainCorner, kThreeHalfPi, kHalfPi, rm, rm - Hh, rm, kCorner);
    c.straight(rm, -Hh, xL - R1, -Hh, kTwoPi, kFlange3);
    c.arc(WallKind::LipCorner, kTwoPi, kHalfPi, xL - R1, R1 - Hh, R1, kLip3);
    c.straight(xL, R1 - Hh, xL, cL - Hh, kFiveHalfPi, kLip3);
}

void BuildLippedZ(const DesignInput& in, SectionOutline& o) {
    const Real t = o.t, H = o.H, rm = o.rm, R1 = o.R1, a = o.alpha;
    const Real sinA = std::sin(a), cosA = std::cos(a);
    const Real p = in.dimC - (t / 2) * (sinA + 1);
    const Real u1 = in.dimB - (t / 2) * (cosA + 1);
    const Real u2 = in.dimD - (t / 2) * (cosA + 1);
    const Real s = (p - (1 - sinA) * R1) / cosA;
    const Real m1 = u1 - s * sinA, m2 = u2 - s * sinA;
    const Real w1 = m1 - R1 * cosA, w2 = m2 - R1 * cosA;
    const Real lipFoot = (1 - sinA) * R1;
    o.flangeWidth1 = in.dimB - t;
    o.flangeWidth2 = in.dimD - t;
    WallChain c(o);
    c.straight(-u1, H - p, -m1, H - lipFoot, kHalfPi - a, kLip1);
    c.arc(WallKind::LipCorner, kHalfPi - a, a - kHalfPi, -w1, H - R1, R1, kLip1);
    c.straight(-w1, H, -rm, H, 0, kFlange1);
    c.arc(WallKind::MainCorner, 0, -kHalfPi, -rm, H - rm, rm, kCorner);
    c.straight(0, H - rm, 0, rm, -kHalfPi, kWebEnd);
    c.arc(WallKind::MainCorner, -kHalfPi, kHalfPi, rm, rm, rm, kCorner);
    c.straight(rm, 0, w2, 0, 0, kFlange3);
    c.arc(WallKind::LipCorner, 0, kHalfPi - a, w2, R1, R1, kLip3);
    c.straight(m2, lipFoot, u2, p, kHalfPi - a, kLip3);
}

}  // namespace

SectionOutline BuildSectionOutline(const DesignInput& in) {
    SectionOutline o;
    o.shapeCode = in.shapeCode;
    o.t = in.thickness;
    o.rm = o.t / 2 + in.innerRadius;
    if (in.allRadiiEqual == 1) {
        o.R1 = o.R2 = o.R3 = o.rm;
    } else {
        o.R1 = o.t / 2 + in.radii[1];
        o.R2 = o.t / 2 + in.radii[2];
        o.R3 = o.t / 2 + in.radii[3];
    }
    o.H = in.dimH - o.t;
    o.Hh = o.H / 2;
    o.alpha = in.bendAngle * kDegree;
    o.xL = in.dimB - o.t;

    switch (in.shapeCode) {
    case ShapeCode::LippedChannel: BuildLippedChannel(in, o); break;
    case ShapeCode::DoubleLipChannel: BuildDoubleLipChannel(in, o); break;
    case ShapeCode::Sigma: BuildSigma(in, o); break;
    case ShapeCode::LippedZ: BuildLippedZ(in, o); break;
    default: break;
    }
    o.wallCountExtended = o.wallCount;
    return o;
}

OutlinePoint WallStart(const SectionOutline& outline, int w) {
    const OutlineWall& wall = outline.walls[w];
    if (!wall.isArc()) return {wall.x1(), wall.y1()};
    const OutlineWall& before = outline.walls[w - 1];
    return {before.x2(), before.y2()};
}

int ArcChordCount(Real phi) {
    const Real chords = std::fabs(phi) / kChordAngle;
    // An opening that is not a number (a degenerate input) still gets the
    // minimum; an absurd one is capped so that no input can stall the walk.
    if (!(chords >= 3)) return 3;
    if (chords >= static_cast<Real>(kMaxArcChords)) return kMaxArcChords;
    return static_cast<int>(chords);
}

ArcChords ArcChords::Forwards(const OutlineWall& arc, OutlinePoint start) {
    ArcChords chords;
    chords.theta0_ = arc.theta0();
    chords.phi_ = arc.phi();
    chords.n_ = ArcChordCount(arc.phi());
    chords.chordLength_ = 2 * arc.radius() * std::sin(std::fabs(arc.phi()) / (2 * chords.n_));
    chords.anchorX_ = start.x;
    chords.anchorY_ = start.y;
    return chords;
}

ArcChords ArcChords::Backwards(const OutlineWall& arc, OutlinePoint end) {
    ArcChords chords = Forwards(arc, end);
    chords.backwards_ = true;
    return chords;
}

ArcChords::Iterator ArcChords::begin() const {
    Iterator it;
    it.owner_ = this;
    it.chord_.x2 = anchorX_;
    it.chord_.y2 = anchorY_;
    it.chord_.x1 = anchorX_;
    it.chord_.y1 = anchorY_;
    if (n_ > 0) it.produce();
    return it;
}

ArcChords::Iterator ArcChords::end() const {
    Iterator it;
    it.owner_ = this;
    it.step_ = n_;
    return it;
}

ArcChords::Iterator& ArcChords::Iterator::operator++() {
    ++step_;
    if (step_ < owner_->n_) produce();
    return *this;
}

// Produces chord number step_ + 1 of the walk from the point the previous
// chord left off (the anchor for the first one).
void ArcChords::Iterator::produce() {
    const ArcChords& a = *owner_;
    const int n = a.n_;
    if (!a.backwards_) {
        const int i = step_ + 1;
        chord_.x1 = chord_.x2;
        chord_.y1 = chord_.y2;
        chord_.index = i;
        chord_.direction = a.theta0_ + static_cast<Real>(2 * i - 1) * a.phi_ / static_cast<Real>(2 * n);
        chord_.startDirection = a.theta0_ + static_cast<Real>(i - 1) * a.phi_ / static_cast<Real>(n);
        chord_.length = a.chordLength_;
        chord_.x2 = chord_.x1 + a.chordLength_ * std::cos(chord_.direction);
        chord_.y2 = chord_.y1 + a.chordLength_ * std::sin(chord_.direction);
        return;
    }
    const int i = n - step_;
    chord_.x2 = chord_.x1;
    chord_.y2 = chord_.y1;
    chord_.index = i;
    chord_.direction = a.theta0_ + static_cast<Real>(2 * i - 1) * a.phi_ / static_cast<Real>(2 * n);
    chord_.startDirection = a.theta0_ + static_cast<Real>(i - 1) * a.phi_ / static_cast<Real>(n);
    chord_.length = a.chordLength_;
    chord_.x1 = chord_.x2 - a.chordLength_ * std::cos(chord_.direction);
    chord_.y1 = chord_.y2 - a.chordLength_ * std::sin(chord_.direction);
}

OutlinePoint ArcChordsEnd(const OutlineWall& arc, OutlinePoint start) {
    OutlinePoint end = start;
    for (const ArcChord& c : ArcChords::Forwards(arc, start)) end = {c.x2, c.y2};
    return end;
}

Real SegmentLength(Real x1, Real y1, Real x2, Real y2) {
    const Real dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

void WriteOutlineTrace(const SectionOutline& outline, int lastWall, std::ostream& out) {
    char number[32];
    for (int w = 1; w <= lastWall && w <= MaxOutlineWalls; ++w) {
        const OutlineWall& wall = outline.walls[w];
        out << (wall.isArc() ? "Luk  " : "Pro  ");
        for (int k = 1; k <= 5; ++k) {
            std::snprintf(number, sizeof number, "%10.4f   ", static_cast<double>(wall.value[k]));
            out << number;
        }
        out << '\n';
    }
}

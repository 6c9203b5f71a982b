#include "checks/SigmaStiffeners.h"

#include <cmath>
#include <functional>

#include "platform/DesignConstants.h"

namespace {

constexpr Real kSweepFirst = 1;      // mm
constexpr Real kSweepLast = 100000;  // mm
constexpr Real kSweepRatio = 1.25f;
constexpr Real kStepShare = 0.25f;  // first step of the search, share of ℓ
constexpr Real kStepEnd = 1e-4f;    // the search ends when the step is below this share of ℓ
constexpr int kMaxSearchSteps = 2000;

// Rotation at end A of a strip AB (length L, stiffness D) under a unit end
// moment at A, and under a unit end moment at B that bends the strip the same
// way (single curvature).
Real RotationAByMomentA(Real L, Real D) { return L / (3 * D); }
Real RotationAByMomentB(Real L, Real D) { return L / (6 * D); }

// Rotation at A under a unit transverse load at distance s from A.
Real RotationAByLoad(Real L, Real D, Real s) {
    const Real rest = L - s;
    return s * rest * (L + rest) / (6 * D * L);
}

// Deflection at distance x from A under a unit transverse load at distance s
// from A (simply supported strip).
Real DeflectionByLoad(Real L, Real D, Real x, Real s) {
    if (x > s) return DeflectionByLoad(L, D, L - x, L - s);
    const Real rest = L - s;
    return rest * x * (L * L - rest * rest - x * x) / (6 * D * L);
}

// Deflection at distance x from A under a unit end moment at A; by symmetry
// the moment at B gives the value at L - x.
Real DeflectionByMomentA(Real L, Real D, Real x) { return x * (L - x) * (2 * L - x) / (6 * D * L); }

bool IsPositiveNumber(Real v) { return std::isfinite(v) && v > 0; }

struct SpringMatrix {
    Real k11 = 0, k12 = 0, k22 = 0;
    bool valid = false;
};

SpringMatrix Invert(const FrameFlexibility& f) {
    SpringMatrix k;
    const Real det = f.f11 * f.f22 - f.f12 * f.f12;
    if (!IsPositiveNumber(det) || !IsPositiveNumber(f.f11)) return k;
    k.k11 = f.f22 / det;
    k.k22 = f.f11 / det;
    k.k12 = -f.f12 / det;
    k.valid = true;
    return k;
}

struct Minimum {
    Real length = 0;
    Real value = 0;
    bool real = true;
};

// Minimum of the lower root over ℓ > 0 from a sweep and the start value,
// refined by the stepping search.
Minimum Minimise(const std::function<PairRoots(Real)>& roots, Real start) {
    bool real = true;
    auto f = [&](Real length) {
        const PairRoots r = roots(length);
        if (!r.real) real = false;
        return r.low;
    };
    Minimum best{start, f(start)};
    for (Real l = kSweepFirst; l <= kSweepLast; l *= kSweepRatio) {
        const Real v = f(l);
        if (v < best.value) best = {l, v};
    }
    if (!real) return {best.length, best.value, false};

    Real length = best.length, value = best.value;
    Real step = kStepShare * length;
    for (int i = 0; i < kMaxSearchSteps && std::fabs(step) >= kStepEnd * length; ++i) {
        Real next = length + step;
        if (!(next > 0)) next = length / 2;
        const Real v = f(next);
        if (v < value) {
            length = next;
            value = v;
            continue;
        }
        step = -step / 10;  // passed the minimum: turn back with a finer step
    }
    return {length, value, real};
}

}  // namespace

Real PlateBendingStiffness(Real t) { return kYoungModulus * t * t * t / (12 * (1 - kPoissonRatio * kPoissonRatio)); }

FrameFlexibility SigmaFrameFlexibility(const SigmaFrame& s) {
    const Real L = s.hw, D = s.D;
    const Real otherLoadAt = L - s.aOther;  // the other web stiffener, measured from A
    // Edge pattern: u on the pair's edge stiffener (end moment b1 at A), kf u on
    // the other one (end moment kf b2 at B).
    const Real rotationByEdge = s.b1 * RotationAByMomentA(L, D) + s.kf * s.b2 * RotationAByMomentB(L, D);
    const Real webByEdge = s.b1 * DeflectionByMomentA(L, D, s.a) + s.kf * s.b2 * DeflectionByMomentA(L, D, L - s.a);
    // Web pattern: u on the pair's web stiffener, kw u on the other half.
    const Real rotationByWeb = RotationAByLoad(L, D, s.a) + s.kw * RotationAByLoad(L, D, otherLoadAt);
    const Real webByWeb = DeflectionByLoad(L, D, s.a, s.a) + s.kw * DeflectionByLoad(L, D, s.a, otherLoadAt);

    FrameFlexibility f;
    f.f11 = s.b1 * s.b1 * s.b1 / (3 * D) + s.b1 * rotationByEdge;
    f.f12 = (s.b1 * rotationByWeb + webByEdge) / 2;
    f.f22 = webByWeb;
    return f;
}

PairRoots CoupledRootsAt(const FrameFlexibility& flex, CoupledStrut edge, CoupledStrut web, Real halfWave) {
    PairRoots r;
    const SpringMatrix K = Invert(flex);
    if (!K.valid || !IsPositiveNumber(halfWave) || !(edge.A * web.A >= 0) || edge.A < 0 || web.A < 0) {
        r.real = false;
        return r;
    }
    // The pencil divided by k²: (K / k² + E I k²) q = σ A q.
    const Real k = kPi / halfWave;
    const Real k2 = k * k;
    const Real e1 = kYoungModulus * edge.I * k2, e2 = kYoungModulus * web.I * k2;
    const Real a11 = K.k11 / k2 + e1;
    const Real a22 = K.k22 / k2 + e2;
    const Real a12 = K.k12 / k2;
    const Real b1 = edge.A, b2 = web.A;
    // The determinant as a sum of its parts, free of cancellation.
    const Real detK = 1 / (flex.f11 * flex.f22 - flex.f12 * flex.f12);
    const Real det = K.k11 / k2 * e2 + K.k22 / k2 * e1 + e1 * e2 + detK / (k2 * k2);
    const Real p = a11 * b2 + a22 * b1;
    if (!(det > 0) || !(p > 0)) {
        r.real = false;
        return r;
    }
    const Real root = std::hypot(a11 * b2 - a22 * b1, 2 * a12 * std::sqrt(b1 * b2));
    if (!std::isfinite(det) || !std::isfinite(p) || !std::isfinite(root)) {
        // Far out of the useful range of ℓ the numbers leave single precision;
        // nothing buckles there.
        r.low = r.high = INFINITY;
        return r;
    }
    const Real low = 2 * det / (p + root);
    const Real high = b1 * b2 > 0 ? (p + root) / (2 * b1 * b2) : kNoBucklingStress;
    if (!IsPositiveNumber(low) || !(high > 0)) {
        r.real = false;
        return r;
    }
    r.low = low;
    r.high = high;
    return r;
}

Real EdgeStiffenerHalfWave(const FrameFlexibility& flex, CoupledStrut edge) {
    if (!IsPositiveNumber(flex.f11) || !IsPositiveNumber(edge.I)) return 1000;
    return kPi * std::pow(kYoungModulus * edge.I * flex.f11, 0.25f);
}

PairCriticalStresses CoupledCriticalStresses(const FrameFlexibility& flex, CoupledStrut edge, CoupledStrut web,
                                             Real startHalfWave) {
    auto roots = [&](Real length) { return CoupledRootsAt(flex, edge, web, length); };
    const Real start = IsPositiveNumber(startHalfWave) ? startHalfWave : 1000;
    const Minimum m = Minimise(roots, start);
    return {m.real, m.value, m.length};
}

Message NegativeRootMessage() { return {kNegativeRootText, MessageIcon::Error, kNegativeRootCaption}; }

#include <benchmark/benchmark.h>

#include "input/DesignInput.h"
#include "input/UserInterface.h"
#include "section/SectionOutline.h"
#include "section/SectionProperties.h"
#include "section/TorsionWarping.h"

namespace {

// A user interface that ignores everything: the benchmarked inputs raise no
// messages.
class SilentUserInterface : public UserInterface {
public:
    void showMessage(const Message&) override {}
    bool askOkCancel(const Message&) override { return true; }
    bool editMoments(MomentsDialogState&) override { return true; }
    SupportWindowAnswer runSupportWindow(SupportWindowState&) override { return SupportWindowAnswer::Next; }
    bool editUserSteel(UserSteel&) override { return true; }
};

DesignInput Shape(ShapeCode code) {
    DesignInput in;
    in.shapeCode = code;
    in.dimH = 200;
    in.dimB = 70;
    in.dimC = 20;
    in.thickness = 2;
    in.innerRadius = 3;
    in.allRadiiEqual = 1;
    in.fyb = 350;
    in.fu = 420;
    in.formingK = 7;
    switch (code) {
    case ShapeCode::DoubleLipChannel:
        in.dimD = 25;
        in.bendAngle = 20;
        break;
    case ShapeCode::Sigma:
        in.dimH = 300;
        in.dimD = 60;
        in.dimE = 100;
        in.dimF = 20;
        break;
    case ShapeCode::LippedZ:
        in.dimD = 62;
        in.bendAngle = 15;
        break;
    default: break;
    }
    return in;
}

void BM_Outline(benchmark::State& state) {
    const DesignInput in = Shape(ShapeOfNumber(static_cast<std::int16_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(BuildSectionOutline(in));
}

void BM_GrossSection(benchmark::State& state) {
    const DesignInput in = Shape(ShapeOfNumber(static_cast<std::int16_t>(state.range(0))));
    SilentUserInterface ui;
    SectionOutline outline;
    SectionProperties props;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeGrossSection(in, outline, props).ok());
        benchmark::ClobberMemory();
    }
}

void BM_ShearCentreAndWarping(benchmark::State& state) {
    const DesignInput in = Shape(ShapeOfNumber(static_cast<std::int16_t>(state.range(0))));
    SilentUserInterface ui;
    SectionOutline outline;
    SectionProperties props;
    if (!ComputeGrossSection(in, outline, props).ok()) return;
    for (auto _ : state) {
        ComputeShearCentreAndWarping(outline, in.thickness, props);
        benchmark::DoNotOptimize(props.Iw);
    }
}

}  // namespace

namespace {

// Runs a benchmark once for each offered shape, its stored number as the argument.
void EveryShape(benchmark::internal::Benchmark* b) {
    for (ShapeCode shape : kOfferedShapes) b->Arg(ShapeNumber(shape));
}

}  // namespace

BENCHMARK(BM_Outline)->Apply(EveryShape);
BENCHMARK(BM_GrossSection)->Apply(EveryShape);
BENCHMARK(BM_ShearCentreAndWarping)->Apply(EveryShape);

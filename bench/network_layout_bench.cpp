// The layout of the largest task's network (ten chains of ten operations, four of them nested) by
// Graphviz's dot, with labels of the size the windows measure: the time a window would wait for it.
// Reported as the median of repetitions; the windows lay out on a worker thread when this passes
// 50 ms.
#include "views/maximal_network.h"
#include "views/network_diagram.h"
#include "views/network_layout.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zep;

LayoutInput maximal_input() {
    const NetworkDiagram d = network_diagram(test::maximal_network_task());
    LayoutInput in;
    in.eventCount = d.network.eventCount;
    for (const DiagramArrow& a : d.arrows)
        in.arrows.push_back({a.from, a.to, 130, 40}); // three lines of the solution view's label
    return in;
}

void BM_LayOutMaximalNetwork(benchmark::State& state) {
    const LayoutInput in = maximal_input();
    for (auto _ : state)
        benchmark::DoNotOptimize(lay_out_network(in));
}
BENCHMARK(BM_LayOutMaximalNetwork)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_BuildMaximalDiagram(benchmark::State& state) {
    const TaskRecord rec = test::maximal_network_task();
    for (auto _ : state)
        benchmark::DoNotOptimize(network_diagram(rec));
}
BENCHMARK(BM_BuildMaximalDiagram)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

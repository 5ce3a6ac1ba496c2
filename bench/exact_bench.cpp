// The exact time-cost curve of a task of 10 chains × 10 operations × 20 variants against the
// optimiser's own solve of its ten thresholds, and the MIP on the same task under a tight deadline.
// The optimiser's benchmark also reports, as counters, the largest gap of its answers to the exact
// optimum and how many of its plans keep within their thresholds.
//
// The same task with 5 and with 9 nested chains of 10 operations bridging two ordinary chains at
// random operations (seed = placement): the whole curve and the ten thresholds by node reduction and by
// the MIP; compare the medians (--benchmark_repetitions=5 --benchmark_report_aggregates_only=true).
// BM_PlacementsAgainstTheMip checks random placements of every shape against the MIP's curve.
#include "exact/exact_optimum.h"
#include "exact/exact_tasks.h"
#include "optimiser/solver_input_bytes.h"
#include "optimiser/task_optimiser.h"
#include "shell/naming_shell.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using namespace zep;

// A chain of 10 operations × 20 variants: faster variants cost more, with noise, as planners' data do.
ChainRec bench_chain(std::mt19937& rng) {
    std::vector<exact::testing::Variants> ops;
    for (int k = 0; k < 10; ++k) {
        exact::testing::Variants vs;
        for (int v = 0; v < 20; ++v) {
            const int time = std::uniform_int_distribution<int>(2, 20)(rng);
            const double cost = 400.0 / time + std::uniform_int_distribution<int>(0, 40)(rng) * 0.37;
            vs.push_back({static_cast<double>(time), cost});
        }
        ops.push_back(vs);
    }
    return exact::testing::chain_of(ops);
}

// The ten thresholds in the tighter half of the range.
void set_thresholds(TaskRecord& rec) {
    const exact::Network net = exact::build_network(rec);
    const int lo = exact::shortest_time_tacts(net), hi = exact::longest_time_tacts(net);
    for (int k = 0; k < 10; ++k)
        rec.thresholds.push_back(lo + (hi - lo) * k / 18);
    rec.header.thresholdCount = 10;
}

// 10 ordinary chains and `bridges` nested chains, each from a random operation of one ordinary chain to
// a random operation of another (placements that close a cycle drawn again).
TaskRecord bench_record(int bridges = 0, int seed = 0) {
    std::mt19937 rng(2026);
    std::vector<ChainRec> chains;
    for (int c = 0; c < 10; ++c)
        chains.push_back(bench_chain(rng));
    std::vector<ChainRec> nestedChains;
    for (int b = 0; b < bridges; ++b)
        nestedChains.push_back(bench_chain(rng));
    std::mt19937 place(static_cast<unsigned>(seed));
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(place); };
    for (;;) {
        std::vector<std::pair<ChainRec, exact::testing::Nesting>> nested;
        for (int b = 0; b < bridges; ++b) {
            const int from = pick(1, 10), to = 1 + (from + pick(0, 8)) % 10;
            nested.push_back(
                {nestedChains[static_cast<std::size_t>(b)], {from, pick(1, 10), to, pick(1, 10)}});
        }
        TaskRecord rec = exact::testing::task_of(chains, nested, false);
        try {
            set_thresholds(rec);
            return rec;
        } catch (const exact::NetworkError&) {
        }
    }
}

// The same task as the optimiser reads it: one top-level path per chain, scaling coefficient 1.
SolverInput solver_input_of(const TaskRecord& rec) {
    const exact::Network net = exact::build_network(rec);
    std::vector<SolverPath> paths;
    for (std::size_t c = 0; c < rec.chains.size(); ++c) {
        std::vector<std::vector<VariantOut>> blocks;
        for (const exact::NetworkOperation& o : net.operations)
            if (o.chain == static_cast<int>(c + 1)) {
                std::vector<VariantOut> block;
                for (const exact::OperationVariant& v : o.variants)
                    block.push_back({v.time, v.cost, v.timeTacts});
                blocks.push_back(block);
            }
        paths.push_back(testing::chain_path(static_cast<int>(c + 1), blocks));
    }
    return testing::chains_task(paths, rec.thresholds);
}

void BM_ExactFrontier(benchmark::State& state) {
    const TaskRecord rec = bench_record();
    std::size_t points = 0;
    for (auto _ : state) {
        const exact::ExactTask task(rec, {});
        points = task.frontier().size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = static_cast<double>(points);
}

void BM_MethodTenThresholds(benchmark::State& state) {
    const TaskRecord rec = bench_record();
    const SolverInput in = solver_input_of(rec);
    const ShellTables shell = testing::naming_shell();
    const RunTexts texts{shell, "BENCH1", '.'};
    OptimiserOptions options;
    TaskOptimisation r;
    for (auto _ : state)
        r = optimise_task(in, texts, options);

    const exact::ExactTask task(rec, {});
    double worst = 0;
    int within = 0;
    for (int k = 0; k < task.variant_count(); ++k) {
        exact::Plan plan;
        if (r.solution.status[static_cast<std::size_t>(k)] != 0)
            for (const auto& chain : r.solution.variantChoice[static_cast<std::size_t>(k)])
                plan.emplace_back(chain.begin(), chain.end());
        const exact::MethodValue m = task.method_value(k, plan);
        within += m.withinThreshold ? 1 : 0;
        if (const auto gap = exact::gap_percent(m, task.optimum(k)))
            worst = std::max(worst, *gap);
    }
    state.counters["maxGapPercent"] = worst;
    state.counters["plansWithin"] = within;
}

void BM_MipTightDeadline(benchmark::State& state) {
    const TaskRecord rec = bench_record();
    exact::ExactOptions mip;
    mip.forceMip = true;
    mip.timeLimitSeconds = static_cast<double>(state.range(0));
    const exact::ExactTask task(rec, mip);
    const exact::ExactTask reduced(rec, {});
    exact::ExactValue v;
    for (auto _ : state)
        v = task.optimum(1);
    const double best = reduced.optimum(1).value;
    state.counters["proven"] = v.proven ? 1 : 0;
    state.counters["gapToOptimumPercent"] = v.feasible ? (v.value - best) / best * 100 : -1;
    state.counters["boundGapPercent"] = v.feasible ? (v.value - v.bound) / v.value * 100 : -1;
}

exact::ExactOptions by_the_mip(double seconds) {
    exact::ExactOptions mip;
    mip.forceMip = true;
    mip.timeLimitSeconds = seconds;
    return mip;
}

// Args: bridges, placement seed, 1 for the MIP (under a whole limit of 60 s).
void BM_BridgedFrontier(benchmark::State& state) {
    const TaskRecord rec = bench_record(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const exact::ExactOptions options = state.range(2) ? by_the_mip(60) : exact::ExactOptions{};
    std::vector<exact::FrontierPoint> points;
    exact::ExactTask::Method method;
    for (auto _ : state) {
        const exact::ExactTask task(rec, options);
        method = task.frontier_method();
        points = task.frontier();
    }
    state.counters["points"] = static_cast<double>(points.size());
    state.counters["unproven"] = static_cast<double>(
        std::count_if(points.begin(), points.end(), [](const auto& p) { return !p.proven; }));
    state.counters["events"] = method.events;
    state.counters["byMip"] = method.method == exact::ExactMethod::Mip ? 1 : 0;
}

// The ten thresholds, as zep exact computes them: one task, its optimum at each.
void BM_BridgedTenThresholds(benchmark::State& state) {
    const TaskRecord rec = bench_record(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const exact::ExactOptions options = state.range(2) ? by_the_mip(60) : exact::ExactOptions{};
    int proven = 0;
    for (auto _ : state) {
        const exact::ExactTask task(rec, options);
        proven = 0;
        for (int k = 0; k < task.variant_count(); ++k)
            proven += task.optimum(k).proven ? 1 : 0;
    }
    state.counters["proven"] = proven;
}

// Random placements of every shape the wizard admits (nested chains on nested chains too), the node
// reduction's curve against the MIP's: the points that differ (0 expected).
void BM_PlacementsAgainstTheMip(benchmark::State& state) {
    int differing = 0, bridged = 0;
    for (auto _ : state)
        for (int seed = 1; seed <= state.range(0); ++seed) {
            std::mt19937 rng(static_cast<unsigned>(seed));
            const TaskRecord rec = exact::testing::random_placement(rng, 5, 5, 4, 3, 5, 12);
            const exact::ExactTask node(rec, {});
            bridged += node.frontier_method().method == exact::ExactMethod::NodeReduction ? 1 : 0;
            const auto a = node.frontier(), b = exact::ExactTask(rec, by_the_mip(600)).frontier();
            differing += a.size() == b.size() ? 0 : 1;
            for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
                differing +=
                    a[i].time == b[i].time && std::fabs(a[i].cost - b[i].cost) <= 1e-9 * b[i].cost ? 0 : 1;
        }
    state.counters["differing"] = differing;
    state.counters["bridged"] = bridged;
}

BENCHMARK(BM_ExactFrontier)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BridgedFrontier)
    ->ArgsProduct({{5, 9}, {1, 2, 3, 4, 5}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_BridgedTenThresholds)
    ->ArgsProduct({{5, 9}, {1, 2, 3, 4, 5}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_BridgedTenThresholds)->Args({5, 1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BridgedFrontier)->Args({5, 1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlacementsAgainstTheMip)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MethodTenThresholds)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MipTightDeadline)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();

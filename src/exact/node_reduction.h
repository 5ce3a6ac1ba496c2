#pragma once
// The exact value function of a network that the series and parallel steps do not reduce: node
// reduction over the times of the events that remain.
//
// The steps leave a core of edges between events, each holding its step function (the least value with
// the edge's duration within x). With the start of the graph at 0 and its end at T (a condition), the
// least value of the network is
//   F(T) = min over the times τ of the core's inner events of Σ over edges f(τ_to − τ_from).
// For every T the inner events are eliminated one at a time: an event's elimination tabulates, over the
// times of the events it shares a table with, the least sum of those tables over its own time; the last
// one leaves F(T). The order is fixed once, the cheapest elimination first, so the tables stay small.
// An event's time is searched only within its window: from the later of its earliest time (every edge
// at its fastest) and T less its slowest way to the end (an earlier time buys nothing), to the earlier of
// its time with every edge at its slowest (a later time buys nothing) and T less its fastest way to the
// end.
// F is nonincreasing: a later end only widens the edges that enter it.
//
// The work is estimated before the run: the sum over the conditions and the eliminations of the product
// of the windows each elimination walks. A network above kWorkBound cells, or with a table above
// kCellBound cells, is left to the MIP (prepare() answers empty).
#include "exact/network.h"
#include "exact/reduction.h"
#include "exact/step_function.h"
#include "exact/stop_request.h"

#include <functional>
#include <optional>
#include <vector>

namespace zep::exact {

class NodeReduction {
public:
    static constexpr double kWorkBound = 3e9;
    static constexpr double kCellBound = 4194304; // 2^22 cells of 8 bytes: 32 MiB for the largest table

    // `objective` is one whose values add side by side (a deadline's): CostUnderDeadline or
    // CostTactsUnderTime. Empty when the network reduces to one edge or exceeds the bounds.
    static std::optional<NodeReduction> prepare(const Network& net, Objective objective);

    int inner_events() const { return static_cast<int>(vars_.size()); }
    int conditions() const { return hi_ - lo_ + 1; }
    double estimated_work() const { return work_; }

    // F for every condition from the shortest graph time to the longest. `stop` is asked before each
    // condition (SearchStopped when it answers true); `progress` is told after each.
    void compute(const StopRequest& stop, const ProgressReport& progress);
    bool computed() const { return !function_.values.empty(); }
    const StepFunction& function() const { return function_; }
    // F at one graph time, from the function when it is computed, else by its one condition; the
    // smallest graph time whose F `keeps` (by bisection: F is nonincreasing and `keeps` holds of every
    // value below one it holds of), empty when none does.
    double value_at(long long x) const;
    std::optional<int> first_where(const std::function<bool(double)>& keeps) const;
    // A plan whose value is function().at(x) with its graph time within x (x >= function().lo).
    Plan plan_at(long long x) const;

private:
    struct Var {
        int event = 0;
        int earliest = 0, latest = 0;
        int tail = 0, slowTail = 0; // the fastest and the slowest way to the end
    };
    struct Step {
        int var = 0;
        std::vector<int> neighbours; // the vars of the table its elimination leaves
    };
    struct Factor;
    struct Pass;

    NodeReduction(const Network& net, Reduction reduction, std::vector<CoreEdge> core);
    void plan_order();
    double solve(int T, Pass* keep) const;

    const Network* net_ = nullptr;
    Reduction reduction_;
    std::vector<CoreEdge> core_;
    std::vector<int> varOf_; // per event: its var, -1 for the start, the end and events off the core
    std::vector<Var> vars_;
    std::vector<Step> order_;
    int lo_ = 0, hi_ = 0;
    double work_ = 0, largest_ = 0;
    StepFunction function_;
};

} // namespace zep::exact

#include "exact/node_reduction.h"

#include <algorithm>

namespace zep::exact {

// A table over the times of some vars (ascending), the last one varying fastest.
struct NodeReduction::Factor {
    std::vector<int> vars;
    std::vector<std::size_t> strides;
    std::vector<double> table;
    bool alive = true;

    std::size_t stride_of(int var) const {
        for (std::size_t j = 0; j < vars.size(); ++j)
            if (vars[j] == var)
                return strides[j];
        return 0;
    }
};

// One condition's tables and windows, kept for the recovery of its plan.
struct NodeReduction::Pass {
    std::vector<int> lo, count; // per var: its window
    std::vector<Factor> factors;
    std::vector<std::vector<int>> inputs; // per step of the order: the tables its elimination summed
    double constant = 0;
};

namespace {

std::vector<std::size_t> strides_of(const std::vector<int>& vars, const std::vector<int>& count) {
    std::vector<std::size_t> strides(vars.size());
    std::size_t s = 1;
    for (std::size_t j = vars.size(); j-- > 0;) {
        strides[j] = s;
        s *= static_cast<std::size_t>(count[static_cast<std::size_t>(vars[j])]);
    }
    return strides;
}

} // namespace

NodeReduction::NodeReduction(const Network& net, Reduction reduction, std::vector<CoreEdge> core)
    : net_(&net), reduction_(std::move(reduction)), core_(std::move(core)),
      varOf_(static_cast<std::size_t>(net.eventCount), -1) {
    for (const CoreEdge& e : core_)
        for (int event : {e.from, e.to})
            if (event != net.source && event != net.sink && varOf_[static_cast<std::size_t>(event)] < 0) {
                varOf_[static_cast<std::size_t>(event)] = static_cast<int>(vars_.size());
                vars_.push_back({event});
            }
    // Earliest and slowest times from the start, fastest ways to the end, over the core in event order.
    std::vector<int> earliest(static_cast<std::size_t>(net.eventCount), 0),
        latest = earliest, tail = earliest, slowTail = earliest;
    for (int event : net.order)
        for (const CoreEdge& e : core_)
            if (e.from == event) {
                const StepFunction& f = reduction_.function_of(e.node);
                auto& to = earliest[static_cast<std::size_t>(e.to)];
                to = std::max(to, earliest[static_cast<std::size_t>(event)] + f.lo);
                auto& slow = latest[static_cast<std::size_t>(e.to)];
                slow = std::max(slow, latest[static_cast<std::size_t>(event)] + f.hi());
            }
    for (auto it = net.order.rbegin(); it != net.order.rend(); ++it)
        for (const CoreEdge& e : core_)
            if (e.from == *it) {
                const StepFunction& f = reduction_.function_of(e.node);
                auto& t = tail[static_cast<std::size_t>(*it)];
                t = std::max(t, f.lo + tail[static_cast<std::size_t>(e.to)]);
                auto& slow = slowTail[static_cast<std::size_t>(*it)];
                slow = std::max(slow, f.hi() + slowTail[static_cast<std::size_t>(e.to)]);
            }
    for (Var& v : vars_) {
        v.earliest = earliest[static_cast<std::size_t>(v.event)];
        v.latest = latest[static_cast<std::size_t>(v.event)];
        v.tail = tail[static_cast<std::size_t>(v.event)];
        v.slowTail = slowTail[static_cast<std::size_t>(v.event)];
    }
    lo_ = earliest[static_cast<std::size_t>(net.sink)];
    hi_ = latest[static_cast<std::size_t>(net.sink)];
}

// The order of elimination, each time the event whose elimination walks the fewest cells; the work and
// the largest table it implies at the widest windows.
void NodeReduction::plan_order() {
    const std::size_t n = vars_.size();
    std::vector<std::vector<bool>> adjacent(n, std::vector<bool>(n, false));
    std::vector<double> width(n);
    for (std::size_t v = 0; v < n; ++v) // the widest window over the conditions
        width[v] = std::min(vars_[v].latest - vars_[v].earliest, vars_[v].slowTail - vars_[v].tail) + 1;
    for (const CoreEdge& e : core_) {
        const int a = varOf_[static_cast<std::size_t>(e.from)], b = varOf_[static_cast<std::size_t>(e.to)];
        if (a >= 0 && b >= 0) {
            adjacent[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = true;
            adjacent[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = true;
            largest_ =
                std::max(largest_, width[static_cast<std::size_t>(a)] * width[static_cast<std::size_t>(b)]);
        }
    }
    std::vector<bool> left(n, true);
    double perCondition = 0;
    for (std::size_t round = 0; round < n; ++round) {
        std::size_t best = n;
        double bestCells = 0;
        for (std::size_t v = 0; v < n; ++v) {
            if (!left[v])
                continue;
            double cells = 1;
            for (std::size_t u = 0; u < n; ++u)
                if (left[u] && adjacent[v][u])
                    cells *= width[u];
            if (best == n || cells * width[v] < bestCells * width[best])
                best = v, bestCells = cells;
        }
        Step step{static_cast<int>(best), {}};
        for (std::size_t u = 0; u < n; ++u)
            if (left[u] && adjacent[best][u])
                step.neighbours.push_back(static_cast<int>(u));
        for (int a : step.neighbours)
            for (int b : step.neighbours)
                if (a != b)
                    adjacent[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = true;
        left[best] = false;
        perCondition += bestCells * width[best];
        largest_ = std::max(largest_, bestCells);
        order_.push_back(std::move(step));
    }
    work_ = perCondition * conditions();
    // Vars numbered against the order: the event eliminated is the last var of every table it is in,
    // and the sums over its time walk each table's cells one after another.
    std::vector<int> number(n);
    for (std::size_t p = 0; p < n; ++p)
        number[static_cast<std::size_t>(order_[p].var)] = static_cast<int>(n - 1 - p);
    std::vector<Var> renumbered(n);
    for (std::size_t v = 0; v < n; ++v)
        renumbered[static_cast<std::size_t>(number[v])] = vars_[v];
    vars_ = std::move(renumbered);
    for (int& v : varOf_)
        if (v >= 0)
            v = number[static_cast<std::size_t>(v)];
    for (Step& step : order_) {
        step.var = number[static_cast<std::size_t>(step.var)];
        for (int& u : step.neighbours)
            u = number[static_cast<std::size_t>(u)];
    }
}

std::optional<NodeReduction> NodeReduction::prepare(const Network& net, Objective objective) {
    std::vector<CoreEdge> core;
    Reduction r = Reduction::reduce_partly(net, objective, core);
    if (core.size() == 1 && core.front().from == net.source && core.front().to == net.sink)
        return std::nullopt;
    NodeReduction n(net, std::move(r), std::move(core));
    n.plan_order();
    if (n.work_ > kWorkBound || n.largest_ > kCellBound)
        return std::nullopt;
    return n;
}

double NodeReduction::solve(int T, Pass* keep) const {
    Pass local;
    Pass& p = keep ? *keep : local;
    const std::size_t n = vars_.size();
    p.lo.resize(n);
    p.count.resize(n);
    for (std::size_t v = 0; v < n; ++v) {
        const Var& var = vars_[v];
        const int hi = std::min(var.latest, T - var.tail);
        if (hi < var.earliest)
            return kInfinite;
        p.lo[v] = std::max(var.earliest, std::min(T - var.slowTail, hi));
        p.count[v] = hi - p.lo[v] + 1;
    }
    // One table per edge of the core.
    for (const CoreEdge& e : core_) {
        const StepFunction& f = reduction_.function_of(e.node);
        const int a = varOf_[static_cast<std::size_t>(e.from)], b = varOf_[static_cast<std::size_t>(e.to)];
        Factor t;
        if (a < 0 && b < 0) {
            p.constant += f.at(T);
            continue;
        }
        if (a >= 0 && b >= 0)
            t.vars = {std::min(a, b), std::max(a, b)};
        else
            t.vars = {std::max(a, b)};
        t.strides = strides_of(t.vars, p.count);
        auto time = [&](int var, int i) { return p.lo[static_cast<std::size_t>(var)] + i; };
        if (t.vars.size() == 1) {
            const int v = t.vars[0];
            for (int i = 0; i < p.count[static_cast<std::size_t>(v)]; ++i)
                t.table.push_back(a < 0 ? f.at(time(v, i)) : f.at(T - time(v, i)));
        } else {
            for (int i = 0; i < p.count[static_cast<std::size_t>(t.vars[0])]; ++i)
                for (int j = 0; j < p.count[static_cast<std::size_t>(t.vars[1])]; ++j) {
                    const int first = time(t.vars[0], i), second = time(t.vars[1], j);
                    t.table.push_back(a == t.vars[0] ? f.at(second - first) : f.at(first - second));
                }
        }
        p.factors.push_back(std::move(t));
    }

    std::vector<double> sum;
    for (const Step& step : order_) {
        const int v = step.var;
        std::vector<int> inputs, scope;
        for (std::size_t k = 0; k < p.factors.size(); ++k) {
            const Factor& f = p.factors[k];
            if (!f.alive || std::find(f.vars.begin(), f.vars.end(), v) == f.vars.end())
                continue;
            inputs.push_back(static_cast<int>(k));
            for (int u : f.vars)
                if (u != v && std::find(scope.begin(), scope.end(), u) == scope.end())
                    scope.push_back(u);
        }
        std::sort(scope.begin(), scope.end());
        Factor out;
        out.vars = scope;
        out.strides = strides_of(scope, p.count);
        std::size_t cells = 1;
        for (int u : scope)
            cells *= static_cast<std::size_t>(p.count[static_cast<std::size_t>(u)]);
        const std::size_t width = static_cast<std::size_t>(p.count[static_cast<std::size_t>(v)]);
        std::vector<std::size_t> own;                 // per input: the stride of v
        std::vector<std::vector<std::size_t>> theirs; // per input, per scope var: its stride
        for (int k : inputs) {
            const Factor& f = p.factors[static_cast<std::size_t>(k)];
            own.push_back(f.stride_of(v));
            std::vector<std::size_t> s;
            for (int u : scope)
                s.push_back(f.stride_of(u));
            theirs.push_back(std::move(s));
        }
        out.table.resize(cells);
        sum.resize(width);
        std::vector<int> index(scope.size(), 0);
        for (std::size_t cell = 0; cell < cells; ++cell) {
            for (std::size_t k = 0; k < inputs.size(); ++k) {
                std::size_t base = 0;
                for (std::size_t j = 0; j < scope.size(); ++j)
                    base += static_cast<std::size_t>(index[j]) * theirs[k][j];
                const double* t = p.factors[static_cast<std::size_t>(inputs[k])].table.data() + base;
                if (own[k] != 1) // the numbering makes it 1; kept general for the recovery's sake
                    for (std::size_t i = 0; i < width; ++i)
                        sum[i] = (k == 0 ? 0.0 : sum[i]) + t[i * own[k]];
                else if (k == 0)
                    std::copy(t, t + width, sum.begin());
                else
                    for (std::size_t i = 0; i < width; ++i)
                        sum[i] += t[i];
            }
            double best = sum[0];
            for (std::size_t i = 1; i < width; ++i)
                best = sum[i] < best ? sum[i] : best;
            out.table[cell] = best;
            for (std::size_t j = scope.size(); j-- > 0;) {
                if (++index[j] < p.count[static_cast<std::size_t>(scope[j])])
                    break;
                index[j] = 0;
            }
        }
        for (int k : inputs)
            p.factors[static_cast<std::size_t>(k)].alive = false;
        p.inputs.push_back(inputs);
        if (scope.empty()) {
            p.constant += out.table[0];
            out.alive = false;
        }
        p.factors.push_back(std::move(out));
    }
    return p.constant;
}

double NodeReduction::value_at(long long x) const {
    if (computed())
        return function_.at(x);
    if (x < lo_)
        return kInfinite;
    return solve(static_cast<int>(std::min<long long>(x, hi_)), nullptr);
}

std::optional<int> NodeReduction::first_where(const std::function<bool(double)>& keeps) const {
    if (!keeps(value_at(hi_)))
        return std::nullopt;
    int a = lo_ - 1, b = hi_; // F(a) does not keep (or a lies below the range), F(b) keeps
    while (b - a > 1) {
        const int m = a + (b - a) / 2;
        (keeps(value_at(m)) ? b : a) = m;
    }
    return b;
}

void NodeReduction::compute(const StopRequest& stop, const ProgressReport& progress) {
    StepFunction f;
    f.lo = lo_;
    for (int T = lo_; T <= hi_; ++T) {
        if (stop && stop())
            throw SearchStopped();
        f.values.push_back(solve(T, nullptr));
        if (progress)
            progress(T - lo_ + 1, conditions());
    }
    function_ = std::move(f);
}

Plan NodeReduction::plan_at(long long x) const {
    const int T = static_cast<int>(std::clamp<long long>(x, lo_, hi_));
    Pass p;
    Plan plan = reduction_.empty_plan();
    if (solve(T, &p) == kInfinite)
        return plan;
    // Back through the order: every event's neighbours are eliminated after it, so their times are known.
    std::vector<int> time(vars_.size(), 0);
    for (std::size_t s = order_.size(); s-- > 0;) {
        const int v = order_[s].var;
        const int width = p.count[static_cast<std::size_t>(v)];
        double best = kInfinite;
        int chosen = 0;
        for (int i = 0; i < width; ++i) {
            double sum = 0;
            for (int k : p.inputs[s]) {
                const Factor& f = p.factors[static_cast<std::size_t>(k)];
                std::size_t at = 0;
                for (std::size_t j = 0; j < f.vars.size(); ++j) {
                    const int u = f.vars[j];
                    const int offset = u == v ? i : time[static_cast<std::size_t>(u)];
                    at += static_cast<std::size_t>(offset) * f.strides[j];
                }
                sum += f.table[at];
            }
            if (sum < best)
                best = sum, chosen = i;
        }
        time[static_cast<std::size_t>(v)] = chosen;
    }
    auto event_time = [&](int event) {
        if (event == net_->source)
            return 0;
        if (event == net_->sink)
            return T;
        const int v = varOf_[static_cast<std::size_t>(event)];
        return p.lo[static_cast<std::size_t>(v)] + time[static_cast<std::size_t>(v)];
    };
    for (const CoreEdge& e : core_)
        reduction_.recover(e.node, event_time(e.to) - event_time(e.from), plan);
    return plan;
}

} // namespace zep::exact

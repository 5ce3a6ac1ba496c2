#include "optimiser/solution_check.h"

#include "optimiser/result_assembly.h"

#include <algorithm>
#include <cmath>

namespace zep {
namespace {

std::string num(std::size_t i) {
    return std::to_string(i + 1);
}

std::string number_text(double v) {
    if (!std::isfinite(v))
        return std::isnan(v) ? "not a number" : "infinite";
    return std::to_string(v);
}

std::optional<std::string> header_fault(const SolutionHeader& h) {
    const std::pair<const char*, std::int32_t> counts[] = {{"stopCheckSparsity", h.stopCheckSparsity},
                                                           {"iterationLimit", h.iterationLimit},
                                                           {"runsPerformed", h.runsPerformed},
                                                           {"maxPhaseStates", h.maxPhaseStates}};
    for (const auto& [name, value] : counts)
        if (value < 0)
            return std::string(name) + ": " + std::to_string(value) + " is below 0";
    const std::pair<const char*, double> figures[] = {{"endTime", h.endTime},
                                                      {"endDate", h.endDate},
                                                      {"relaxationCoef", h.relaxationCoef},
                                                      {"stopCriterion", h.stopCriterion}};
    for (const auto& [name, value] : figures)
        if (!std::isfinite(value))
            return std::string(name) + ": " + number_text(value);
    return std::nullopt;
}

// A run without a plan has none: every choice, cycle count and time 0. A solved run chose a variant of
// every operation; the last probe of a used-up second-level search may have stopped short of some.
std::optional<std::string> choice_fault(const Solution& s, const TaskRecord& task, std::size_t k) {
    const RunStatus status = run_status(s, k);
    const int least = status == RunStatus::Solved ? 1 : 0;
    for (std::size_t c = 0; c < task.chains.size(); ++c) {
        const ChainRec& chain = task.chains[c];
        const std::string at = "run " + num(k) + " chain " + num(c);
        const std::int32_t cycles = s.cycleCounts[k][c];
        const std::int32_t most = status == RunStatus::NotSolved ? 0 : s.header.iterationLimit;
        if (cycles < 0 || cycles > most)
            return at + " cycleCount: " + std::to_string(cycles) + ", the run allows 0 to " +
                   std::to_string(most);
        for (std::size_t o = 0; o < chain.operations.size(); ++o) {
            const std::int32_t v = s.variantChoice[k][c][o];
            const int count = status == RunStatus::NotSolved ? 0 : chain.operations[o].variantCount;
            if (v < least || v > count)
                return at + " operation " + num(o) + " variantChoice: " + std::to_string(v) +
                       (status == RunStatus::NotSolved
                            ? ", where the run has no plan"
                            : ", the operation has variants " + std::to_string(least) + " to " +
                                  std::to_string(count));
        }
    }
    return std::nullopt;
}

// Equal as the file keeps a figure: the same sums in the same order give the same bits, and the margin
// of a few units in the last place spares only a figure summed otherwise.
bool same_time(double stored, double computed) {
    return std::isfinite(stored) && std::abs(stored - computed) <= 1e-12 * std::max(1.0, std::abs(computed));
}

std::optional<std::string> time_fault(const Solution& s, const SolverInput* input, std::size_t k) {
    for (std::size_t c = 0; c < s.chainTimes[k].size(); ++c)
        if (!std::isfinite(s.chainTimes[k][c]) || s.chainTimes[k][c] < 0)
            return "run " + num(k) + " chain " + num(c) + " chainTime: " + number_text(s.chainTimes[k][c]);
    if (!std::isfinite(s.graphTimes[k]) || s.graphTimes[k] < 0)
        return "run " + num(k) + " graphTime: " + number_text(s.graphTimes[k]);
    const bool plan = run_status(s, k) != RunStatus::NotSolved;
    if (!input && plan)
        return std::nullopt;
    std::vector<double> chainTimes(s.chainTimes[k].size(), 0.0);
    const double graphTime = plan ? chain_and_graph_times(*input, s.variantChoice[k], chainTimes) : 0.0;
    for (std::size_t c = 0; c < chainTimes.size(); ++c)
        if (!same_time(s.chainTimes[k][c], chainTimes[c]))
            return "run " + num(k) + " chain " + num(c) + " chainTime: " + number_text(s.chainTimes[k][c]) +
                   " where the chosen variants give " + number_text(chainTimes[c]);
    if (!same_time(s.graphTimes[k], graphTime))
        return "run " + num(k) + " graphTime: " + number_text(s.graphTimes[k]) +
               " where the chosen variants give " + number_text(graphTime);
    return std::nullopt;
}

bool input_fits(const SolverInput& in, const TaskRecord& task) {
    if (in.opCounts.size() != task.chains.size())
        return false;
    for (std::size_t c = 0; c < task.chains.size(); ++c)
        if (in.opCounts[c] != task.chains[c].opCount)
            return false;
    return true;
}

} // namespace

std::optional<std::string> solution_fault(const Solution& s, const TaskRecord& task,
                                          const SolverInput* input) {
    if (auto fault = header_fault(s.header))
        return fault;
    if (input && !input_fits(*input, task))
        return "the solver input beside the solution does not have the task's chains and operations";
    for (std::size_t k = 0; k < s.status.size(); ++k) {
        if (s.status[k] < -1 || s.status[k] > 1)
            return "run " + num(k) + " solutionStatus: " + std::to_string(s.status[k]) + ", not -1, 0 or 1";
        if (auto fault = choice_fault(s, task, k))
            return fault;
        if (k < s.graphTimes.size())
            if (auto fault = time_fault(s, input, k))
                return fault;
    }
    return std::nullopt;
}

} // namespace zep

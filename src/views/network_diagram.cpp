#include "views/network_diagram.h"

#include <algorithm>

namespace zep {
namespace {

// The record the exact module accepts for the same joints: no resources, and one placeholder variant
// wherever none is entered yet (also for chains whose operations the wizard has only counted).
TaskRecord drawable_record(const TaskRecord& rec) {
    TaskRecord copy = rec;
    copy.header.hasUnavailableResources = 0;
    if (!(copy.header.tact > 0))
        copy.header.tact = 1; // not entered yet: the joints need no rounding step
    copy.header.chainCount = static_cast<int>(copy.chains.size());
    copy.header.nestedChainCount = std::clamp(rec.header.nestedChainCount, 0, copy.header.chainCount);
    for (ChainRec& ch : copy.chains) {
        if (ch.opCount < 1)
            continue;
        ch.operations.resize(static_cast<std::size_t>(ch.opCount));
        for (OperationRec& op : ch.operations)
            if (op.variants.empty())
                op.variants.push_back(VariantRec{});
    }
    return copy;
}

std::vector<int> numbers_in_order(const exact::Network& net) {
    std::vector<int> numbers(static_cast<std::size_t>(net.eventCount), 0);
    int next = 1;
    for (int e : net.order)
        if (e != net.sink)
            numbers[static_cast<std::size_t>(e)] = next++;
    numbers[static_cast<std::size_t>(net.sink)] = next;
    return numbers;
}

// Subgraph k covers its nested chains and, once the decomposition has prepared it, the span of its
// base chain those chains bypass.
std::vector<DiagramSubgraph> subgraphs_of(const TaskRecord& rec, const NetworkDiagram& d) {
    if (decomposition_mode(rec.header) != Decomposition::NestedSubgraphs)
        return {};
    std::vector<DiagramSubgraph> out;
    auto subgraph = [&](int number) -> DiagramSubgraph& {
        for (DiagramSubgraph& s : out)
            if (s.number == number)
                return s;
        out.push_back({number, {}});
        return out.back();
    };
    for (std::size_t i = 0; i < d.arrows.size(); ++i) {
        const DiagramArrow& a = d.arrows[i];
        const int no = rec.chains[static_cast<std::size_t>(a.chain - 1)].subgraphNo;
        if (a.nested && no > 0)
            subgraph(no).arrows.push_back(static_cast<int>(i));
    }
    for (std::size_t k = 0; k < rec.subgraphSpans.size(); ++k) {
        const SubgraphSpan& span = rec.subgraphSpans[k];
        const int number = static_cast<int>(k + 1);
        if (std::none_of(out.begin(), out.end(),
                         [&](const DiagramSubgraph& s) { return s.number == number; }))
            continue;
        for (int op = span.firstOp; op <= span.lastOp; ++op)
            if (const int a = arrow_of(d, span.baseChain, op); a >= 0)
                subgraph(number).arrows.push_back(a);
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    for (DiagramSubgraph& s : out)
        std::sort(s.arrows.begin(), s.arrows.end());
    return out;
}

} // namespace

NetworkDiagram network_diagram(const TaskRecord& rec) {
    NetworkDiagram d;
    d.network = exact::build_network(drawable_record(rec));
    const int ordinary = static_cast<int>(rec.chains.size()) - std::max(0, rec.header.nestedChainCount);
    for (const exact::NetworkOperation& o : d.network.operations) {
        const ChainRec& ch = rec.chains[static_cast<std::size_t>(o.chain - 1)];
        DiagramArrow a;
        a.chain = o.chain;
        a.op = o.op;
        a.from = o.from;
        a.to = o.to;
        a.nested = o.chain > ordinary;
        if (static_cast<std::size_t>(o.op) <= ch.operations.size()) {
            const OperationRec& op = ch.operations[static_cast<std::size_t>(o.op - 1)];
            a.name = op.name;
            a.variantCount = static_cast<int>(op.variants.size());
        }
        d.arrows.push_back(std::move(a));
    }
    d.eventNumbers = numbers_in_order(d.network);
    d.subgraphs = subgraphs_of(rec, d);
    return d;
}

int arrow_of(const NetworkDiagram& diagram, int chain, int op) {
    for (std::size_t i = 0; i < diagram.arrows.size(); ++i)
        if (diagram.arrows[i].chain == chain && diagram.arrows[i].op == op)
            return static_cast<int>(i);
    return -1;
}

} // namespace zep

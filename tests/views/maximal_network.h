#pragma once
// The largest network a task can hold: ten chains of ten operations, four of them nested, one nested
// chain hanging on another, names as long as planners write them. The layout's benchmark and tests
// share it.
#include "task/task_record.h"

#include <string>

namespace zep::test {

inline TaskRecord maximal_network_task() {
    TaskRecord rec;
    TaskHeader& h = rec.header;
    h.taskCode = "NETMAX";
    h.taskName = "The largest network";
    h.chainCount = kMaxChains;
    h.nestedChainCount = 4;
    h.tact = 1;
    h.scalingCoef = 1;
    for (int c = 1; c <= kMaxChains; ++c) {
        ChainRec ch;
        ch.name = "Chain " + std::to_string(c);
        ch.opCount = kMaxOperationsPerChain;
        for (int o = 1; o <= ch.opCount; ++o) {
            OperationRec op;
            op.name = "Operation " + std::to_string(o) + " of chain " + std::to_string(c) +
                      " with a name as long as planners write them";
            for (int v = 0; v < 3; ++v)
                op.variants.push_back({"variant", 0, 0, 2.0 + (c * 7 + o * 3 + v * 5) % 11, 10.0 + v});
            op.variantCount = static_cast<int>(op.variants.size());
            ch.operations.push_back(op);
        }
        rec.chains.push_back(ch);
    }
    // (leaves chain; op) → (enters chain; op): two on chain 1, one on chain 3, one on the nested chain 7.
    const int nestings[4][4] = {{1, 2, 1, 5}, {1, 6, 1, 9}, {3, 1, 4, 10}, {7, 3, 2, 8}};
    for (int n = 0; n < 4; ++n) {
        ChainRec& ch = rec.chains[static_cast<std::size_t>(6 + n)];
        ch.fromChain = nestings[n][0];
        ch.fromOp = nestings[n][1];
        ch.toChain = nestings[n][2];
        ch.toOp = nestings[n][3];
    }
    rec.workingChainCount = h.chainCount;
    rec.workingNestedChainCount = h.nestedChainCount;
    return rec;
}

} // namespace zep::test

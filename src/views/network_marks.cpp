#include "views/network_marks.h"

#include <algorithm>

namespace zep {

NetworkMarks task_marks(const TaskRecord& rec, const NetworkDiagram& diagram) {
    NetworkMarks marks;
    for (const DiagramArrow& a : diagram.arrows) {
        ArrowMarks m;
        const ChainRec& ch = rec.chains[static_cast<std::size_t>(a.chain - 1)];
        if (static_cast<std::size_t>(a.op) <= ch.operations.size()) {
            const std::vector<VariantRec>& vs = ch.operations[static_cast<std::size_t>(a.op - 1)].variants;
            m.variantCount = static_cast<int>(vs.size());
            for (std::size_t v = 0; v < vs.size(); ++v) {
                m.fastest = v == 0 ? vs[v].time : std::min(m.fastest, vs[v].time);
                m.slowest = v == 0 ? vs[v].time : std::max(m.slowest, vs[v].time);
            }
        }
        marks.arrows.push_back(m);
    }
    return marks;
}

NetworkMarks plan_marks(const TaskRecord& rec, const NetworkDiagram& diagram, const Schedule& schedule) {
    NetworkMarks marks = task_marks(rec, diagram);
    marks.planned = true;
    marks.graphTime = schedule.graphTime;
    for (std::size_t i = 0; i < diagram.arrows.size(); ++i) {
        const DiagramArrow& a = diagram.arrows[i];
        if (static_cast<std::size_t>(a.chain) > schedule.chains.size())
            continue;
        const ChainSchedule& ch = schedule.chains[static_cast<std::size_t>(a.chain - 1)];
        if (static_cast<std::size_t>(a.op) > ch.operations.size())
            continue;
        const OperationSchedule& op = ch.operations[static_cast<std::size_t>(a.op - 1)];
        ArrowMarks& m = marks.arrows[i];
        m.chosen = op.variant;
        m.time = op.duration;
        m.cost = op.cost;
        m.slack = op.slack;
        m.critical = op.slack == 0; // the Gantt chart's rule (gantt_model.cpp)
    }
    return marks;
}

} // namespace zep

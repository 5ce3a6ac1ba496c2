#pragma once
// What the network picture writes on each arrow besides its chain, number and name: in the task view
// the operation's number of variants with its fastest and slowest time, in the solution view the
// chosen variant with its time and cost, whether the operation is critical (zero slack, the Gantt
// chart's rule) and otherwise its slack; at the end event the graph time.
#include "views/network_diagram.h"
#include "views/schedule.h"

#include <optional>
#include <vector>

namespace zep {

struct ArrowMarks {
    int variantCount = 0;
    double fastest = 0; // time units; 0 while no variant is entered
    double slowest = 0;
    // Of a computed variant only.
    int chosen = 0; // from 1; 0 none
    double time = 0;
    double cost = 0;
    double slack = 0;
    bool critical = false;
};

struct NetworkMarks {
    std::vector<ArrowMarks> arrows;  // one per diagram arrow
    std::optional<double> graphTime; // at the end event, for a computed variant
    bool planned = false;            // the marks carry a computed variant
};

NetworkMarks task_marks(const TaskRecord& rec, const NetworkDiagram& diagram);
NetworkMarks plan_marks(const TaskRecord& rec, const NetworkDiagram& diagram, const Schedule& schedule);

} // namespace zep

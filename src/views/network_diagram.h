#pragma once
// What the network picture shows, without any drawing: the events and the operations of a task's event
// network (exact::build_network's, the one the exact optimum searches), every operation with its chain,
// number and name, and the subgraphs of a decomposed task as the sets of operations they cover.
//
// The picture is of the entered structure, so whatever makes the exact module refuse a task that is
// otherwise well formed does not hide it: unavailable resources are ignored (they change durations, not
// the joints), and a task still being entered, whose operations have no variants yet, is drawn with one
// placeholder variant per operation. A nesting that closes a cycle or points outside the task is still
// refused with exact::NetworkError.
#include "exact/network.h"
#include "task/task_record.h"

#include <string>
#include <vector>

namespace zep {

struct DiagramArrow {
    int chain = 0; // from 1
    int op = 0;    // from 1, within the chain
    int from = 0;  // event
    int to = 0;    // event
    bool nested = false;
    std::string name;
    int variantCount = 0; // as entered; 0 while the variants are not entered
};

struct DiagramSubgraph {
    int number = 0;          // from 1, as the task's chains carry it
    std::vector<int> arrows; // indices into NetworkDiagram::arrows
};

struct NetworkDiagram {
    exact::Network network;           // the events, their order and every variant in tacts
    std::vector<DiagramArrow> arrows; // in the network's order: chain by chain, each chain's in order
    std::vector<DiagramSubgraph> subgraphs;
    // Each event's number as drawn, from 1 in topological order (the start event is 1, the end event
    // the last).
    std::vector<int> eventNumbers;
};

// Throws exact::NetworkError when the chains do not form a network.
NetworkDiagram network_diagram(const TaskRecord& rec);

// The arrow of an operation; -1 when the diagram has none.
int arrow_of(const NetworkDiagram& diagram, int chain, int op);

} // namespace zep

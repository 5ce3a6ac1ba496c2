#pragma once
// The words and colours of a network picture, before any position: for every arrow its two label
// lines (chain.number and the cut name; the task view's variant count and time range, or the
// computed variant's choice, time, cost and slack) and its tooltip; the legend; the note at the end
// event. A task whose chains do not form a network gives a scene with only `error` set.
#include "common/shell_tables.h"
#include "views/network_diagram.h"
#include "views/network_marks.h"
#include "views/schedule.h"

#include <QString>
#include <optional>
#include <vector>

namespace zep {

struct NetworkArrowText {
    QString title; // "2.3 Pour the found…"
    QString marks; // "3 var., 2–9" or "v. 2: 4 / 1200, slack 3"
    QString tooltip;
    bool critical = false;
    bool nested = false;
};

struct NetworkLegend {
    QString startEvent, endEvent, critical, nested, subgraph;
};

struct NetworkScene {
    std::optional<NetworkDiagram> diagram;
    std::vector<NetworkArrowText> arrows;
    QString endNote; // "Graph time: 28" under the end event, for a computed variant
    NetworkLegend legend;
    bool planned = false;
    QString error; // text 720 and the reason, when there is no diagram
};

NetworkScene task_network_scene(const TaskRecord& rec, const ShellTables& shell, char separator);
NetworkScene plan_network_scene(const TaskRecord& rec, const Schedule& schedule, const ShellTables& shell,
                                char separator);

} // namespace zep

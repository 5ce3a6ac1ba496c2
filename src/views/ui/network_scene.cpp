#include "views/ui/network_scene.h"

#include "views/ui/chart_texts.h"
#include "views/ui/network_text.h"

#include <algorithm>

namespace zep {
namespace {

// Names longer than this are cut on the arrow; the tooltip keeps them whole.
constexpr int kNameOnArrow = 22;

QString cut_name(const QString& name) {
    return name.size() <= kNameOnArrow ? name : name.left(kNameOnArrow - 1).trimmed() + QChar(0x2026);
}

NetworkLegend legend_of(const ShellTables& t, bool planned, bool subgraphs, bool nested) {
    NetworkLegend l;
    l.startEvent = network_text(t, NetworkText::StartEvent);
    l.endEvent = network_text(t, NetworkText::EndEvent);
    if (nested)
        l.nested = network_text(t, NetworkText::NestedChain);
    if (planned)
        l.critical = network_text(t, NetworkText::Critical);
    if (subgraphs)
        l.subgraph = network_text(t, NetworkText::Subgraph);
    return l;
}

// Chain, operation and name: the first label line and the tooltip's first line.
void name_arrow(NetworkArrowText& out, const DiagramArrow& a, const ShellTables& t) {
    const QString name = QString::fromStdString(a.name);
    out.title = QStringLiteral("%1.%2").arg(a.chain).arg(a.op);
    if (!name.isEmpty())
        out.title += QLatin1Char(' ') + cut_name(name);
    out.tooltip = network_text(t, NetworkText::Chain) + QStringLiteral(" %1, ").arg(a.chain) +
                  network_text(t, NetworkText::Operation) + QStringLiteral(" %1").arg(a.op);
    if (!name.isEmpty())
        out.tooltip += QStringLiteral(": ") + name;
    out.nested = a.nested;
}

void mark_task(NetworkArrowText& out, const ArrowMarks& m, const ShellTables& t, char sep) {
    if (m.variantCount == 0)
        return;
    const QString range = m.fastest == m.slowest
                              ? chart_number(m.fastest, sep)
                              : chart_number(m.fastest, sep) + QChar(0x2013) + chart_number(m.slowest, sep);
    out.marks = QStringLiteral("%1 ").arg(m.variantCount) + network_text(t, NetworkText::VariantsShort) +
                QStringLiteral(", ") + range;
    out.tooltip += QLatin1Char('\n') + network_text(t, NetworkText::VariantCount) +
                   QStringLiteral(": %1\n").arg(m.variantCount) + network_text(t, NetworkText::Fastest) +
                   QStringLiteral(": ") + chart_number(m.fastest, sep) + QLatin1Char('\n') +
                   network_text(t, NetworkText::Slowest) + QStringLiteral(": ") +
                   chart_number(m.slowest, sep);
}

void mark_plan(NetworkArrowText& out, const ArrowMarks& m, const ShellTables& t, char sep) {
    out.critical = m.critical;
    if (m.chosen == 0)
        return;
    out.marks = network_text(t, NetworkText::ChosenShort) + QStringLiteral(" %1: ").arg(m.chosen) +
                chart_number(m.time, sep) + QStringLiteral(" / ") + chart_number(m.cost, sep);
    const QString slack = network_text(t, NetworkText::Slack) + QLatin1Char(' ') + chart_number(m.slack, sep);
    if (!m.critical)
        out.marks += QStringLiteral(", ") + slack;
    out.tooltip += QLatin1Char('\n') + network_text(t, NetworkText::Chosen) +
                   QStringLiteral(": %1\n").arg(m.chosen) + network_text(t, NetworkText::Time) +
                   QStringLiteral(": ") + chart_number(m.time, sep) + QLatin1Char('\n') +
                   network_text(t, NetworkText::Cost) + QStringLiteral(": ") + chart_number(m.cost, sep) +
                   QLatin1Char('\n') + (m.critical ? network_text(t, NetworkText::Critical) : slack);
}

NetworkScene scene_of(const TaskRecord& rec, const Schedule* schedule, const ShellTables& t, char sep) {
    NetworkScene s;
    try {
        s.diagram = network_diagram(rec);
    } catch (const exact::NetworkError& e) {
        s.error =
            network_text(t, NetworkText::CannotDraw) + QStringLiteral(": ") + QString::fromUtf8(e.what());
        return s;
    }
    const NetworkMarks marks =
        schedule ? plan_marks(rec, *s.diagram, *schedule) : task_marks(rec, *s.diagram);
    s.planned = marks.planned;
    for (std::size_t i = 0; i < s.diagram->arrows.size(); ++i) {
        NetworkArrowText a;
        name_arrow(a, s.diagram->arrows[i], t);
        if (marks.planned)
            mark_plan(a, marks.arrows[i], t, sep);
        else
            mark_task(a, marks.arrows[i], t, sep);
        s.arrows.push_back(a);
    }
    if (marks.graphTime)
        s.endNote = network_text(t, NetworkText::GraphTime) + QStringLiteral(": ") +
                    chart_number(*marks.graphTime, sep);
    const bool nested = std::any_of(s.diagram->arrows.begin(), s.diagram->arrows.end(),
                                    [](const DiagramArrow& a) { return a.nested; });
    s.legend = legend_of(t, marks.planned, !s.diagram->subgraphs.empty(), nested);
    return s;
}

} // namespace

NetworkScene task_network_scene(const TaskRecord& rec, const ShellTables& shell, char separator) {
    return scene_of(rec, nullptr, shell, separator);
}

NetworkScene plan_network_scene(const TaskRecord& rec, const Schedule& schedule, const ShellTables& shell,
                                char separator) {
    return scene_of(rec, &schedule, shell, separator);
}

} // namespace zep

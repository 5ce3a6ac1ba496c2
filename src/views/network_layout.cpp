#include "views/network_layout.h"

#include <gvc.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace zep {
namespace {

std::mutex& graphviz_lock() {
    static std::mutex lock;
    return lock;
}

char* c_text(const char* literal) {
    return const_cast<char*>(literal);
}

std::string inches(double points) {
    return std::to_string(points / 72.0);
}

// An edge label of exactly the measured size: an HTML table with one fixed cell, so that dot reserves
// the room the caller draws into instead of estimating the text with its own font tables.
std::string label_html(double width, double height) {
    return "<TABLE BORDER=\"0\" CELLBORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"><TR><TD "
           "FIXEDSIZE=\"TRUE\" "
           "WIDTH=\"" +
           std::to_string(std::max(1, static_cast<int>(width + 1))) + "\" HEIGHT=\"" +
           std::to_string(std::max(1, static_cast<int>(height + 1))) + "\"></TD></TR></TABLE>";
}

struct GraphvizSession {
    GVC_t* context = gvContext();
    Agraph_t* graph = agopen(c_text("net"), Agdirected, nullptr);
    bool laidOut = false;
    ~GraphvizSession() {
        if (laidOut)
            gvFreeLayout(context, graph);
        agclose(graph);
        gvFreeContext(context);
    }
};

void set_graph_attributes(Agraph_t* g) {
    agattr(g, AGRAPH, c_text("rankdir"), c_text("LR"));
    agattr(g, AGRAPH, c_text("nodesep"), c_text("0.3"));
    agattr(g, AGRAPH, c_text("ranksep"), c_text("0.5"));
    agattr(g, AGRAPH, c_text("pad"), c_text("0.2"));
}

std::vector<Agnode_t*> add_events(Agraph_t* g, const LayoutInput& input) {
    Agsym_t* shape = agattr(g, AGNODE, c_text("shape"), c_text("circle"));
    Agsym_t* fixed = agattr(g, AGNODE, c_text("fixedsize"), c_text("true"));
    const std::string size = inches(input.eventDiameter);
    Agsym_t* width = agattr(g, AGNODE, c_text("width"), c_text(size.c_str()));
    Agsym_t* height = agattr(g, AGNODE, c_text("height"), c_text(size.c_str()));
    agattr(g, AGNODE, c_text("label"), c_text(""));
    (void)shape, (void)fixed, (void)width, (void)height;
    std::vector<Agnode_t*> nodes;
    for (int e = 0; e < input.eventCount; ++e) {
        const std::string name = "e" + std::to_string(e);
        nodes.push_back(agnode(g, c_text(name.c_str()), 1));
    }
    return nodes;
}

std::vector<Agedge_t*> add_arrows(Agraph_t* g, const LayoutInput& input,
                                  const std::vector<Agnode_t*>& nodes) {
    Agsym_t* label = agattr(g, AGEDGE, c_text("label"), c_text(""));
    std::vector<Agedge_t*> edges;
    for (std::size_t i = 0; i < input.arrows.size(); ++i) {
        const LayoutArrowInput& a = input.arrows[i];
        if (a.from < 0 || a.to < 0 || a.from >= input.eventCount || a.to >= input.eventCount)
            throw std::runtime_error("an arrow joins an event outside the network");
        const std::string name = "a" + std::to_string(i);
        Agedge_t* e = agedge(g, nodes[static_cast<std::size_t>(a.from)],
                             nodes[static_cast<std::size_t>(a.to)], c_text(name.c_str()), 1);
        if (a.labelWidth > 0 && a.labelHeight > 0) {
            char* html = agstrdup_html(g, c_text(label_html(a.labelWidth, a.labelHeight).c_str()));
            agxset(e, label, html);
            agstrfree(g, html);
        }
        edges.push_back(e);
    }
    return edges;
}

ArrowPlacement placement_of(Agedge_t* e, const boxf& box) {
    auto flip = [&](pointf p) { return LayoutPoint{p.x - box.LL.x, box.UR.y - p.y}; };
    ArrowPlacement a;
    if (const splines* spl = ED_spl(e); spl && spl->size > 0) {
        const bezier& b = spl->list[0];
        for (int i = 0; i < b.size; ++i)
            a.spline.push_back(flip(b.list[i]));
        a.tip = b.eflag ? flip(b.ep) : a.spline.back();
    }
    if (const textlabel_t* l = ED_label(e); l && l->set)
        a.labelCentre = flip(l->pos);
    return a;
}

} // namespace

NetworkLayout lay_out_network(const LayoutInput& input) {
    const std::lock_guard<std::mutex> hold(graphviz_lock());
    GraphvizSession s;
    set_graph_attributes(s.graph);
    const std::vector<Agnode_t*> nodes = add_events(s.graph, input);
    const std::vector<Agedge_t*> edges = add_arrows(s.graph, input, nodes);
    if (gvLayout(s.context, s.graph, "dot") != 0)
        throw std::runtime_error("Graphviz could not lay out the network");
    s.laidOut = true;
    const boxf box = GD_bb(s.graph);
    NetworkLayout out;
    out.width = box.UR.x - box.LL.x;
    out.height = box.UR.y - box.LL.y;
    for (Agnode_t* n : nodes)
        out.events.push_back({ND_coord(n).x - box.LL.x, box.UR.y - ND_coord(n).y});
    for (Agedge_t* e : edges)
        out.arrows.push_back(placement_of(e, box));
    return out;
}

} // namespace zep

// The network picture's content and layout: for every demo task, every fixture and the largest task,
// the arrows are joined as the chains and the nesting coordinates say, the layout keeps labels apart
// and arrows clear of the events they do not touch, and the critical arrows of a solved demo task are
// exactly the operations `zep show --json` gives zero slack.
#include "common/json_reader.h"
#include "optimiser/solution_file.h"
#include "task/task_file.h"
#include "views/maximal_network.h"
#include "views/network_diagram.h"
#include "views/network_layout.h"
#include "views/network_marks.h"
#include "views/schedule.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace zep {
namespace {

std::vector<std::uint8_t> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TaskRecord task_at(const std::string& path) {
    const std::vector<std::uint8_t> bytes = file_bytes(path);
    EXPECT_FALSE(bytes.empty()) << path;
    return decode_task_file(bytes, path);
}

std::string shipped(const std::string& code) {
    return std::string(ZEP_SHIPPED_DIR) + "/Data/zep_" + code + ".dat";
}

std::vector<std::string> every_task_file() {
    std::vector<std::string> files;
    for (const char* code : {"DEMR01", "DEME01", "DEMR02", "DEME02", "DEMR03", "DEME03"})
        files.push_back(shipped(code));
    for (const char* name : {"sample_DEC001", "sample_RES002", "zep_WBDEC1", "zep_WBPLN1", "zep_WBRES1"})
        files.push_back(std::string(ZEP_SOURCE_DIR) + "/tests/fixtures/golden/" + name + ".dat");
    return files;
}

const DiagramArrow& arrow(const NetworkDiagram& d, int chain, int op) {
    const int i = arrow_of(d, chain, op);
    EXPECT_GE(i, 0) << chain << ";" << op;
    return d.arrows.at(static_cast<std::size_t>(std::max(i, 0)));
}

// An operation's arrow starts where the one before it in its chain ends; an ordinary chain runs from
// the start event to the end event; a nested chain starts at the start of the operation it leaves and
// ends at the end of the operation it enters.
void expect_joined_as_entered(const TaskRecord& rec, const NetworkDiagram& d) {
    const int ordinary = rec.header.chainCount - rec.header.nestedChainCount;
    std::size_t operations = 0;
    std::set<int> touched;
    for (int c = 1; c <= static_cast<int>(rec.chains.size()); ++c) {
        const ChainRec& ch = rec.chains[static_cast<std::size_t>(c - 1)];
        operations += static_cast<std::size_t>(ch.opCount);
        for (int o = 2; o <= ch.opCount; ++o)
            EXPECT_EQ(arrow(d, c, o).from, arrow(d, c, o - 1).to) << c << ";" << o;
        const DiagramArrow& first = arrow(d, c, 1);
        const DiagramArrow& last = arrow(d, c, ch.opCount);
        if (c <= ordinary) {
            EXPECT_EQ(first.from, d.network.source) << c;
            EXPECT_EQ(last.to, d.network.sink) << c;
        } else {
            EXPECT_EQ(first.from, arrow(d, ch.fromChain, ch.fromOp).from) << c;
            EXPECT_EQ(last.to, arrow(d, ch.toChain, ch.toOp).to) << c;
        }
        EXPECT_EQ(first.nested, c > ordinary);
        for (int o = 1; o <= ch.opCount; ++o) {
            touched.insert(arrow(d, c, o).from);
            touched.insert(arrow(d, c, o).to);
            EXPECT_EQ(arrow(d, c, o).name, ch.operations[static_cast<std::size_t>(o - 1)].name);
        }
    }
    EXPECT_EQ(d.arrows.size(), operations);
    EXPECT_EQ(static_cast<int>(touched.size()), d.network.eventCount);
    // Numbered 1..n in the order of the events, from the start event to the end event.
    std::set<int> numbers(d.eventNumbers.begin(), d.eventNumbers.end());
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(d.network.eventCount));
    EXPECT_EQ(d.eventNumbers[static_cast<std::size_t>(d.network.source)], 1);
    EXPECT_EQ(d.eventNumbers[static_cast<std::size_t>(d.network.sink)], d.network.eventCount);
    for (const DiagramArrow& a : d.arrows)
        EXPECT_LT(d.eventNumbers[static_cast<std::size_t>(a.from)],
                  d.eventNumbers[static_cast<std::size_t>(a.to)]);
}

TEST(NetworkDiagram, EveryTaskIsJoinedAsItsChainsAndCoordinatesSay) {
    for (const std::string& path : every_task_file()) {
        SCOPED_TRACE(path);
        const TaskRecord rec = task_at(path);
        expect_joined_as_entered(rec, network_diagram(rec));
    }
    const TaskRecord max = test::maximal_network_task();
    expect_joined_as_entered(max, network_diagram(max));
}

TEST(NetworkDiagram, NestedChainsOfADecomposedTaskAreOutlinedByTheirSubgraphNumber) {
    const TaskRecord rec = task_at(std::string(ZEP_SOURCE_DIR) + "/tests/fixtures/golden/sample_DEC001.dat");
    const NetworkDiagram d = network_diagram(rec);
    ASSERT_FALSE(d.subgraphs.empty());
    for (const DiagramSubgraph& s : d.subgraphs) {
        std::set<int> chains;
        for (int a : s.arrows)
            chains.insert(d.arrows[static_cast<std::size_t>(a)].chain);
        for (std::size_t c = 0; c < rec.chains.size(); ++c)
            if (rec.chains[c].subgraphNo == s.number &&
                static_cast<int>(c) >= rec.header.chainCount - rec.header.nestedChainCount)
                EXPECT_TRUE(chains.count(static_cast<int>(c + 1)))
                    << "subgraph " << s.number << " chain " << c + 1;
    }
}

TEST(NetworkDiagram, TaskWhoseOperationsHaveNoVariantsYetIsDrawnAndACycleIsRefused) {
    TaskRecord rec = test::maximal_network_task();
    for (ChainRec& ch : rec.chains)
        ch.operations.clear(); // the wizard's chains step: only the counts are known
    rec.header.tact = 0;
    const NetworkDiagram d = network_diagram(rec);
    EXPECT_EQ(d.arrows.size(), 100u);
    EXPECT_EQ(d.arrows.front().variantCount, 0);
    // Chain 10 leaves chain 7 and now enters it before it left: a cycle.
    rec.chains[9].toChain = 7;
    rec.chains[9].toOp = 1;
    EXPECT_THROW(network_diagram(rec), exact::NetworkError);
}

// ---- Layout -----------------------------------------------------------------------------------------

LayoutInput layout_input(const NetworkDiagram& d) {
    LayoutInput in;
    in.eventCount = d.network.eventCount;
    in.eventDiameter = 20;
    for (const DiagramArrow& a : d.arrows)
        in.arrows.push_back({a.from, a.to, 90, 26});
    return in;
}

LayoutPoint bezier_at(const std::vector<LayoutPoint>& s, std::size_t seg, double t) {
    const LayoutPoint& a = s[seg * 3];
    const LayoutPoint& b = s[seg * 3 + 1];
    const LayoutPoint& c = s[seg * 3 + 2];
    const LayoutPoint& d = s[seg * 3 + 3];
    const double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

double distance(LayoutPoint a, LayoutPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

void expect_clear_layout(const NetworkDiagram& d) {
    const LayoutInput in = layout_input(d);
    const NetworkLayout l = lay_out_network(in);
    ASSERT_EQ(l.events.size(), static_cast<std::size_t>(in.eventCount));
    ASSERT_EQ(l.arrows.size(), in.arrows.size());
    const double r = in.eventDiameter / 2;
    for (std::size_t i = 0; i < l.arrows.size(); ++i) {
        const ArrowPlacement& a = l.arrows[i];
        ASSERT_GE(a.spline.size(), 4u);
        ASSERT_EQ((a.spline.size() - 1) % 3, 0u);
        const LayoutPoint from = l.events[static_cast<std::size_t>(in.arrows[i].from)];
        const LayoutPoint to = l.events[static_cast<std::size_t>(in.arrows[i].to)];
        EXPECT_LT(distance(a.spline.front(), from), r + 2) << "arrow " << i;
        EXPECT_LT(distance(a.tip, to), r + 2) << "arrow " << i;
        // No arrow through an event it does not touch.
        for (std::size_t seg = 0; seg + 1 < a.spline.size() / 3 + 1 && seg * 3 + 3 < a.spline.size(); ++seg)
            for (double t = 0; t <= 1; t += 0.05)
                for (std::size_t e = 0; e < l.events.size(); ++e)
                    if (static_cast<int>(e) != in.arrows[i].from && static_cast<int>(e) != in.arrows[i].to)
                        EXPECT_GT(distance(bezier_at(a.spline, seg, t), l.events[e]), r)
                            << "arrow " << i << " event " << e;
    }
    // No label over another, none over an event.
    for (std::size_t i = 0; i < l.arrows.size(); ++i) {
        const LayoutPoint p = l.arrows[i].labelCentre;
        for (std::size_t j = i + 1; j < l.arrows.size(); ++j) {
            const LayoutPoint q = l.arrows[j].labelCentre;
            EXPECT_TRUE(std::abs(p.x - q.x) >= 90 || std::abs(p.y - q.y) >= 26)
                << "labels " << i << ", " << j;
        }
        for (const LayoutPoint& e : l.events)
            EXPECT_TRUE(std::abs(p.x - e.x) >= 45 + r || std::abs(p.y - e.y) >= 13 + r) << "label " << i;
    }
}

TEST(NetworkLayout, LabelsStayApartAndArrowsMissTheEventsTheyDoNotTouch) {
    for (const std::string& path : every_task_file()) {
        SCOPED_TRACE(path);
        expect_clear_layout(network_diagram(task_at(path)));
    }
    expect_clear_layout(network_diagram(test::maximal_network_task()));
}

TEST(NetworkLayout, ArrowOutsideTheNetworkIsRefused) {
    LayoutInput in;
    in.eventCount = 2;
    in.arrows.push_back({0, 2, 10, 10});
    EXPECT_THROW(lay_out_network(in), std::runtime_error);
}

// ---- Marks of a computed variant --------------------------------------------------------------------

std::string zep_output(const std::string& args) {
    const std::string cmd =
        std::string(ZEP_PROGRAM_DIR) + "/zep " + args + " --workspace '" + ZEP_SHIPPED_DIR + "'";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    EXPECT_EQ(pclose(p), 0) << cmd;
    return out;
}

TEST(NetworkMarks, CriticalArrowsAreExactlyTheOperationsZepShowGivesZeroSlack) {
    for (const char* code : {"DEMR01", "DEME01", "DEMR02", "DEME02"}) {
        SCOPED_TRACE(code);
        const TaskRecord rec = task_at(shipped(code));
        const NetworkDiagram d = network_diagram(rec);
        const Solution solution =
            read_solution_of_task(std::string(ZEP_SHIPPED_DIR) + "/Data/zep_" + code + "_out.dat", rec);
        for (int run = 0; run < static_cast<int>(solution.status.size()); ++run) {
            if (solution.status[static_cast<std::size_t>(run)] == 0)
                continue;
            const NetworkMarks m = plan_marks(rec, d, compute_schedule(rec, solution, run));
            const JsonValue shown = parse_json(zep_output("show " + std::string(code) + " --variant " +
                                                          std::to_string(run + 1) + " --json"));
            const JsonValue* chains = shown.find("schedule")->find("chains");
            ASSERT_NE(chains, nullptr);
            int critical = 0;
            for (std::size_t c = 0; c < chains->items.size(); ++c) {
                const JsonValue& ops = *chains->items[c].find("operations");
                for (std::size_t o = 0; o < ops.items.size(); ++o) {
                    const bool zero = ops.items[o].find("slack")->number == 0;
                    const int a = arrow_of(d, static_cast<int>(c + 1), static_cast<int>(o + 1));
                    ASSERT_GE(a, 0);
                    EXPECT_EQ(m.arrows[static_cast<std::size_t>(a)].critical, zero) << c + 1 << ";" << o + 1;
                    critical += zero;
                }
            }
            EXPECT_GT(critical, 0) << "run " << run + 1;
        }
    }
}

} // namespace
} // namespace zep

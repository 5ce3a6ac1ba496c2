// The network tab of the two views: laid out off the window thread and then drawn, the solution view's
// marks following the variant tab, a click on an arrow selecting the operation's grid row and Gantt bar,
// and the network page in both printouts.
#include "test_dir.h"
#include "view_workspace.h"
#include "views/ui/chart_texts.h"
#include "views/ui/frm_view_solution.h"
#include "views/ui/frm_view_task.h"
#include "views/ui/gantt_chart_view.h"
#include "views/ui/network_page.h"
#include "views/ui/network_text.h"
#include "views/ui/network_view.h"
#include "views/ui/printout.h"
#include "views/ui/titled_grid.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace zep;

namespace {

struct Harness {
    test::TempDir dir;
    Workspace ws;
    RecordingNotifier notifier;
    std::unique_ptr<TfrmMain> main;

    Harness() : ws(test::make_ui_workspace(dir.path(), "rus")) {}

    void start() {
        main = std::make_unique<TfrmMain>(ws, notifier);
        main->endProgram = [] {};
        main->register_window(WindowKind::ViewTask, [](TfrmMain& m) { return TfrmViewTask::open(m); });
        main->register_window(WindowKind::ViewSolution,
                              [](TfrmMain& m) { return TfrmViewSolution::open(m); });
        ASSERT_TRUE(main->start_up());
        main->resize(1280, 800);
        main->show();
    }

    template <typename View> View* open(WindowKind kind, const std::string& code) {
        main->state().currentTaskCode = code;
        return dynamic_cast<View*>(main->open_window(kind));
    }
};

bool wait_laid_out(NetworkView* view) {
    for (int i = 0; i < 500 && view->laying_out(); ++i)
        QTest::qWait(10);
    return !view->laying_out() && view->painter();
}

TEST(NetworkTab, SolutionViewMarksFollowTheVariantTabAndAClickSelectsTheOperation) {
    Harness h;
    const std::string code = test::enter_and_solve(h.ws, "decomposed");
    h.start();
    auto* view = h.open<TfrmViewSolution>(WindowKind::ViewSolution, code);
    ASSERT_NE(view, nullptr);
    NetworkView* net = view->network();
    ASSERT_NE(net, nullptr);
    view->pages()->setCurrentWidget(net->parentWidget());
    ASSERT_TRUE(wait_laid_out(net));
    const NetworkScene& first = net->painter()->scene();
    ASSERT_TRUE(first.diagram);
    EXPECT_TRUE(first.planned);
    EXPECT_FALSE(first.endNote.isEmpty());
    EXPECT_FALSE(first.diagram->subgraphs.empty());

    view->tab_control()->setCurrentIndex(1);
    ASSERT_TRUE(wait_laid_out(net));
    const NetworkScene& second = net->painter()->scene();
    // The end event carries the shown variant's graph time.
    EXPECT_TRUE(second.endNote.endsWith(
        chart_number(view->content().schedule->graphTime, h.main->state().decimalSeparator)))
        << second.endNote.toStdString();
    for (std::size_t i = 0; i < second.arrows.size(); ++i) {
        const DiagramArrow& a = second.diagram->arrows[i];
        const OperationSchedule& op = view->content()
                                          .schedule->chains[static_cast<std::size_t>(a.chain - 1)]
                                          .operations[static_cast<std::size_t>(a.op - 1)];
        EXPECT_EQ(second.arrows[i].critical, op.slack == 0) << a.chain << ";" << a.op;
    }

    // A click on the label of the last arrow selects its operation in the grid and the Gantt chart.
    const int last = static_cast<int>(second.arrows.size()) - 1;
    const DiagramArrow a = second.diagram->arrows[static_cast<std::size_t>(last)];
    net->zoom_to_fit();
    QSignalSpy clicked(net, &NetworkView::operationClicked);
    QTest::mouseClick(net->viewport(), Qt::LeftButton, {}, net->label_on_screen(last).center().toPoint());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), a.chain);
    EXPECT_EQ(clicked[0][1].toInt(), a.op);
    EXPECT_EQ(net->selected_arrow(), last);
    const int row = view->table()->grid()->currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(view->content().grid[static_cast<std::size_t>(row)].chain, a.chain);
    EXPECT_EQ(view->content().grid[static_cast<std::size_t>(row)].op, a.op);
    ASSERT_GE(view->gantt()->selected_bar(), 0);
    const GanttBar& bar =
        view->gantt()->painter()->chart().bars[static_cast<std::size_t>(view->gantt()->selected_bar())];
    EXPECT_EQ(bar.chain, a.chain);
    EXPECT_EQ(bar.op, a.op);

    // The printout has one page more than without the network.
    const SessionState& st = h.main->state();
    PrintDocument doc = solution_printout(view->files().task, view->content(), 2,
                                          view->time_cost()->picture(), st.shell, st.decimalSeparator);
    const QString without = QString::fromStdString((h.dir.path() / "without.pdf").string());
    const QString with = QString::fromStdString((h.dir.path() / "with.pdf").string());
    const int pages = write_pdf(doc, without);
    doc.network = printable_network(net);
    ASSERT_NE(doc.network, nullptr);
    EXPECT_EQ(write_pdf(doc, with), pages + 1);
}

TEST(NetworkTab, TaskViewShowsVariantCountsAndTimeRanges) {
    Harness h;
    const std::string code = test::enter_and_solve(h.ws, "plain");
    h.start();
    auto* view = h.open<TfrmViewTask>(WindowKind::ViewTask, code);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->network(), nullptr);
    ASSERT_TRUE(wait_laid_out(view->network()));
    const NetworkScene& s = view->network()->painter()->scene();
    ASSERT_TRUE(s.diagram);
    EXPECT_FALSE(s.planned);
    for (std::size_t i = 0; i < s.arrows.size(); ++i) {
        const DiagramArrow& a = s.diagram->arrows[i];
        const OperationRec& op = view->task()
                                     .chains[static_cast<std::size_t>(a.chain - 1)]
                                     .operations[static_cast<std::size_t>(a.op - 1)];
        EXPECT_TRUE(
            s.arrows[i].marks.startsWith(QString::number(op.variants.size()) + QLatin1Char(' ') +
                                         network_text(h.main->state().shell, NetworkText::VariantsShort)))
            << s.arrows[i].marks.toStdString();
        EXPECT_TRUE(s.arrows[i].title.startsWith(QStringLiteral("%1.%2").arg(a.chain).arg(a.op)));
    }
}

} // namespace

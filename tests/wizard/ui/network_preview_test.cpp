// The network preview of the chains step, in the shown window: the arrows join as the coordinates
// typed into the grid say, a changed coordinate redraws the picture, one that cannot be read leaves
// only the note.
#include "window_typist.h"
#include "wizard_window_harness.h"

#include "views/ui/network_view.h"
#include "wizard/ui/network_preview.h"

#include <QSignalSpy>
#include <QTest>

using namespace zep;
using namespace zep::test;

namespace {

const char* kTask = R"({ "code": "PREV01", "name": "Preview", "minimise": "cost",
  "chains": [
    { "name": "A", "operations": [ { "name": "a1", "variants": [ { "essence": "x", "time": 1, "cost": 5 } ] },
                                   { "name": "a2", "variants": [ { "essence": "x", "time": 1, "cost": 5 } ] } ] },
    { "name": "B", "operations": [ { "name": "b1", "variants": [ { "essence": "x", "time": 1, "cost": 5 } ] },
                                   { "name": "b2", "variants": [ { "essence": "x", "time": 1, "cost": 5 } ] } ] },
    { "name": "N", "from": [1, 1], "to": [1, 2], "operations": [
        { "name": "n1", "variants": [ { "essence": "x", "time": 1, "cost": 5 } ] } ] } ],
  "tact": 1, "scaling": 1, "thresholds": [10, 20] })";

class NetworkPreviewTest : public ::testing::TestWithParam<const char*> {
protected:
    NetworkPreview* shown_preview() {
        h = std::make_unique<WizardWindowHarness>(GetParam());
        TaskScript script = parse_task_script(kTask);
        script.costUnit = cost_unit_list(h->main->state().shell)[0];
        script.timeUnit = time_unit_list(h->main->state().shell)[0];
        w = h->open();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(WindowTypist(*w, script, ',').run_to(WizardStep::Chains)) << h->warnings();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        grid = control<EntryGrid>(w, "StringGrid1_");
        for (auto* p : w->findChildren<NetworkPreview*>())
            if (p->isVisibleTo(w))
                return p;
        ADD_FAILURE() << "no preview on the chains step";
        return nullptr;
    }

    // The arrows drawn once the preview has redrawn after the pause.
    static std::vector<DiagramArrow> drawn_arrows(NetworkPreview* preview) {
        QTest::qWait(400);
        NetworkView* view = preview->view();
        EXPECT_TRUE(QTest::qWaitFor([view] { return !view->laying_out() && view->painter(); }, 10000));
        const auto& diagram = view->painter()->scene().diagram;
        return diagram ? diagram->arrows : std::vector<DiagramArrow>{};
    }

    static const DiagramArrow& arrow(const std::vector<DiagramArrow>& arrows, int chain, int op) {
        for (const DiagramArrow& a : arrows)
            if (a.chain == chain && a.op == op)
                return a;
        static const DiagramArrow none{};
        ADD_FAILURE() << "no arrow " << chain << "." << op;
        return none;
    }

    std::unique_ptr<WizardWindowHarness> h;
    TfrmCreateTask* w = nullptr;
    EntryGrid* grid = nullptr;
};

TEST_P(NetworkPreviewTest, ArrowsJoinAsTheTypedCoordinatesSay) {
    NetworkPreview* preview = shown_preview();
    ASSERT_NE(preview, nullptr);
    auto arrows = drawn_arrows(preview);
    ASSERT_EQ(arrows.size(), 5u);
    EXPECT_TRUE(preview->note().isEmpty());
    // Each chain's operations follow one another; the nested chain leaves at the start of 1.1 and
    // enters at the end of 1.2.
    EXPECT_EQ(arrow(arrows, 1, 1).to, arrow(arrows, 1, 2).from);
    EXPECT_EQ(arrow(arrows, 2, 1).to, arrow(arrows, 2, 2).from);
    EXPECT_TRUE(arrow(arrows, 3, 1).nested);
    EXPECT_EQ(arrow(arrows, 3, 1).from, arrow(arrows, 1, 1).from);
    EXPECT_EQ(arrow(arrows, 3, 1).to, arrow(arrows, 1, 2).to);
    EXPECT_NE(arrow(arrows, 3, 1).to, arrow(arrows, 1, 1).to);

    // A wrong coordinate typed (it enters after 1.1, not 1.2) is seen before Next.
    type_cell(grid, 2, 7, QStringLiteral("1"));
    arrows = drawn_arrows(preview);
    ASSERT_EQ(arrows.size(), 5u);
    EXPECT_EQ(arrow(arrows, 3, 1).to, arrow(arrows, 1, 1).to);

    // An operation beyond its chain cannot be drawn: only the note stands, until it is mended.
    type_cell(grid, 2, 7, QStringLiteral("9"));
    QTest::qWait(400);
    EXPECT_FALSE(preview->note().isEmpty());
    EXPECT_FALSE(preview->view()->isVisibleTo(w));
    type_cell(grid, 2, 7, QStringLiteral("2"));
    arrows = drawn_arrows(preview);
    EXPECT_TRUE(preview->note().isEmpty());
    EXPECT_EQ(arrow(arrows, 3, 1).to, arrow(arrows, 1, 2).to);
    EXPECT_EQ(w->model().current_step(), WizardStep::Chains);
}

INSTANTIATE_TEST_SUITE_P(Shells, NetworkPreviewTest, ::testing::Values("rus", "eng"));

} // namespace

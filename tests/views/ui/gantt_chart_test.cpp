// The Gantt chart of a solved task with resources missing within the schedule: the slack bars end where
// an operation started at its latest start would finish, never past the graph time; and the chart
// zoomed and scrolled keeps its row names and its time axis in view.
#include "view_workspace.h"
#include "views/gantt_model.h"
#include "views/schedule.h"
#include "views/ui/gantt_chart_view.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// The slack search steps by ε = 5e-6 × 10 here: the latest start is found to within a step.
constexpr double kWithinAStep = 1e-4;

struct ResourceGaps {
    test::UiWorkspace ui;
    SolvedTaskFiles files;
    ResourceGaps()
        : files(read_solved_task(ui.ws, test::enter_and_solve_resource_gaps(ui.ws, ui.dir.path()),
                                 ui.state().shell)) {}
    GanttTexts texts() { return gantt_texts(ui.state().shell, files.task, ui.state().decimalSeparator); }
};

// Variant 1: o2 starts at 1.0 and could start at 3.5; either way it waits for its resource, which is
// back at 3 (category 1, no suspension) or 5.5 (category 2): from its early start it ends at 6.0, from
// its latest start at 6.5, where o3 starts. Its slack bar runs from 6.0 to 6.5, not 2.5 past 6.0.
TEST(GanttSlack, EndsAtTheFinishFromTheLatestStart) {
    ResourceGaps g;
    const Schedule s = compute_schedule(g.files.task, g.files.solution, 0);
    ASSERT_EQ(s.chains.size(), 2u);
    const OperationSchedule& o2 = s.chains[0].operations[1];
    const OperationSchedule& o3 = s.chains[0].operations[2];
    EXPECT_NEAR(o2.start, 1.0, 1e-9);
    EXPECT_NEAR(o2.latestStart, 3.5, kWithinAStep);
    EXPECT_NEAR(o2.start + o2.duration, 6.0, 1e-9);
    EXPECT_NEAR(o2.latestFinish, 6.5, kWithinAStep);
    EXPECT_NEAR(o3.start, 6.5, 1e-9);
    EXPECT_NEAR(s.graphTime, 8.0, 1e-9);

    const GanttChart chart = gantt_chart(g.files.task, s);
    const GanttPainter painter(chart, g.texts());
    const double scale = painter.fit_scale(900);
    const QRectF slack = painter.slack_rect(1, scale);
    EXPECT_NEAR(slack.left(), painter.x_of(6.0, scale), 1e-6);
    EXPECT_NEAR(slack.right(), painter.x_of(6.5, scale), kWithinAStep * scale);
}

// In every variant no bar and no slack reaches past the graph time, and the time axis ends there.
TEST(GanttSlack, NoBarReachesPastTheGraphTime) {
    ResourceGaps g;
    for (int run = 0; run < static_cast<int>(g.files.solution.status.size()); ++run) {
        const Schedule s = compute_schedule(g.files.task, g.files.solution, run);
        const GanttChart chart = gantt_chart(g.files.task, s);
        EXPECT_NEAR(chart.span, s.graphTime, kSlackTolerance) << "variant " << run + 1;
        const GanttPainter painter(chart, g.texts());
        const double scale = painter.fit_scale(900);
        for (int i = 0; i < static_cast<int>(chart.bars.size()); ++i) {
            const GanttBar& b = chart.bars[i];
            EXPECT_LE(b.finish(), s.graphTime + kSlackTolerance) << "variant " << run + 1 << " bar " << i;
            EXPECT_LE(b.latestFinish, s.graphTime + kSlackTolerance) << "variant " << run + 1 << " bar " << i;
            EXPECT_GE(b.latestFinish, b.finish()) << "variant " << run + 1 << " bar " << i;
            EXPECT_LE(painter.slack_rect(i, scale).right(), painter.x_of(s.graphTime, scale) + 1e-3);
        }
    }
}

QImage viewport_image(GanttChartView& view) {
    QApplication::processEvents();
    return view.viewport()->grab().toImage();
}

bool has_ink(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

// Zoomed in and scrolled to the end of the time axis, the names' column shows what it showed before;
// scrolled down, the time axis still stands at the top with its numbers.
TEST(GanttChartView, ZoomedAndScrolledKeepsTheRowNamesAndTheAxisInView) {
    ResourceGaps g;
    GanttChartView view;
    view.resize(700, 170);
    view.show();
    view.set_chart(gantt_chart(g.files.task, compute_schedule(g.files.task, g.files.solution, 0)), g.texts());
    const int names = static_cast<int>(GanttPainter::kNameColumn);
    const int axis = static_cast<int>(GanttPainter::kAxisHeight);
    const QImage before = viewport_image(view);

    view.zoom_by(40, 400);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    ASSERT_GT(view.horizontalScrollBar()->value(), 1000);
    const QImage zoomed = viewport_image(view); // lower by the horizontal scroll bar now shown
    const QRect nameColumn(0, 0, names, std::min(before.height(), zoomed.height()));
    ASSERT_TRUE(has_ink(before.copy(nameColumn)));
    EXPECT_EQ(zoomed.copy(nameColumn), before.copy(nameColumn));

    ASSERT_GT(view.verticalScrollBar()->maximum(), 0);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    const QImage down = viewport_image(view);
    const QRect axisStrip(0, 0, down.width(), axis);
    EXPECT_EQ(down.copy(axisStrip), zoomed.copy(axisStrip));
    EXPECT_TRUE(has_ink(down.copy(QRect(names, 0, down.width() - names, axis))));
}

} // namespace

// The time-cost chart of the demo tasks: the computed variants' step line is never below the exact
// time-cost curve, at any bound.
#include "exact/exact_optimum.h"
#include "view_workspace.h"
#include "views/time_cost_series.h"
#include "views/ui/exact_curve_source.h"

#include <gtest/gtest.h>

using namespace zep;
namespace fs = std::filesystem;

namespace {

// The value of a step line at x (the corners of implied_steps or of the exact curve, left to right):
// the lowest corner at or left of x; nullopt left of the line.
std::optional<double> value_at(const std::vector<ChartPoint>& corners, double x) {
    std::optional<double> least;
    for (const ChartPoint& c : corners)
        if (c.x <= x + 1e-9)
            least = least ? std::min(*least, c.y) : c.y;
    return least;
}

class DemoTimeCost : public ::testing::TestWithParam<const char*> {};

TEST_P(DemoTimeCost, ComputedStepsNeverBelowTheExactCurve) {
    // The English demos speak the English shell's units.
    test::UiWorkspace ui(std::string(GetParam()).starts_with("DEME") ? "eng" : "rus");
    const std::string code = test::enter_task(ui.ws, fs::path(ZEP_SOURCE_DIR) / "workspace" / "demos" /
                                                         (std::string(GetParam()) + ".task.json"));
    test::solve_task(ui.ws, code);
    const SolvedTaskFiles f = read_solved_task(ui.ws, code, ui.state().shell);
    const exact::ExactTask exactTask(f.task, exact::ExactOptions{});
    const std::vector<ChartSeries> exactCurve =
        ExactCurveSource(exactTask.frontier()).series(f.task, f.solution, ui.state().shell);
    const std::vector<ChartSeries> computed =
        ComputedVariantsSource().series(f.task, f.solution, ui.state().shell);
    ASSERT_EQ(exactCurve.size(), 1u);
    ASSERT_FALSE(computed.empty());
    ASSERT_EQ(computed[0].style, SeriesStyle::Steps);
    ASSERT_FALSE(computed[0].points.empty());

    double right = 0;
    for (const auto* s : {&exactCurve[0], &computed[0]})
        for (const ChartPoint& p : s->points)
            right = std::max(right, p.x);
    const std::vector<ChartPoint> steps = implied_steps(computed[0].points, right + 1);
    std::vector<double> xs;
    for (const auto* line : {&steps, &exactCurve[0].points})
        for (const ChartPoint& p : *line)
            for (double dx : {-1e-6, 0.0, 1e-6})
                xs.push_back(p.x + dx);
    for (double x : xs) {
        const std::optional<double> found = value_at(steps, x);
        const std::optional<double> least = value_at(exactCurve[0].points, x);
        if (found && least)
            EXPECT_GE(*found, *least - 1e-6) << GetParam() << " at " << x;
    }
}

// The demo tasks without unavailable resources: the exact curve needs a network.
INSTANTIATE_TEST_SUITE_P(Demos, DemoTimeCost,
                         ::testing::Values("DEME01", "DEME02", "DEME03", "DEMR01", "DEMR03"));

} // namespace

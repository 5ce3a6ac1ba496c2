#include "views/time_cost_series.h"

#include <gtest/gtest.h>

namespace zep {
namespace {

struct StepCase {
    const char* what;
    std::vector<ChartPoint> points;
    double right;
    std::vector<ChartPoint> corners;
};

// A plan for one bound serves every larger bound: the line holds the least value reached so far.
TEST(ImpliedSteps, HoldTheLeastValueReachedUpToEachBound) {
    const StepCase cases[] = {
        {"none", {}, 10, {}},
        {"one point runs on to the right", {{2, 5, 1}}, 10, {{2, 5}, {10, 5}}},
        {"falling points step down at each", {{4, 3, 2}, {2, 5, 1}}, 10, {{2, 5}, {4, 5}, {4, 3}, {10, 3}}},
        {"a point above the line changes nothing",
         {{2, 5, 1}, {4, 6, 2}, {6, 1, 3}},
         6,
         {{2, 5}, {6, 5}, {6, 1}}},
        {"the better of two plans at one bound", {{2, 5, 1}, {2, 4, 2}}, 3, {{2, 4}, {3, 4}}},
        {"right of the last point only", {{2, 5, 1}, {4, 3, 2}}, 1, {{2, 5}, {4, 5}, {4, 3}}},
    };
    for (const StepCase& c : cases) {
        const std::vector<ChartPoint> got = implied_steps(c.points, c.right);
        ASSERT_EQ(got.size(), c.corners.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x, c.corners[i].x) << c.what << " corner " << i;
            EXPECT_EQ(got[i].y, c.corners[i].y) << c.what << " corner " << i;
        }
    }
}

} // namespace
} // namespace zep

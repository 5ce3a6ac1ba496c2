#pragma once
// What the time–cost chart of a solved task draws, as series of points in the task's units: x is the
// parameter the thresholds bound (the time when the cost is minimised, the cost when the time is), y
// the minimised one. Each series comes from a source; the chart shows every source's series, so a new
// one (an exact curve, say) is one more source.
#include "common/shell_tables.h"
#include "optimiser/solution_file.h"
#include "task/task_record.h"
#include "views/view_text.h"

#include <memory>
#include <string>
#include <vector>

namespace zep {

struct ChartPoint {
    double x = 0;
    double y = 0;
    int variant = 0; // the computation variant from 1; 0 a point of no variant
    bool operator==(const ChartPoint&) const = default;
};

enum class SeriesStyle {
    Steps,   // points, and the step line they imply (implied_steps)
    Markers, // points alone
    Curve,   // a line through the points in their order, without point marks
};

struct ChartSeries {
    std::string name;
    SeriesStyle style = SeriesStyle::Steps;
    std::vector<ChartPoint> points;
    std::string legend; // what the legend says of the series, when it says more than the name
};

// The least value a set of plans reaches for every bound x from the smallest of them to `right`: a plan
// that keeps within one bound keeps within every larger one, so the value at x is the least y of the
// points with their x at most x. Returned as the corners of the step line, from left to right: it holds
// its value up to the next point that lowers it, steps down there, and runs on to `right` (when `right`
// lies left of the last point, the line ends at that point). Never below the least value any of the
// points reaches at a bound; empty for no points.
std::vector<ChartPoint> implied_steps(std::vector<ChartPoint> points, double right);

// The shell text that names the computed variants' series.
inline constexpr int kComputedVariantsText = static_cast<int>(ViewText::ComputedVariants);

struct TimeCostAxes {
    std::string x; // the bounded parameter with its unit
    std::string y; // the minimised parameter with its unit
};

TimeCostAxes time_cost_axes(const TaskRecord& rec, const ShellTables& shell);

class TimeCostSource {
public:
    virtual ~TimeCostSource() = default;
    virtual std::vector<ChartSeries> series(const TaskRecord& rec, const Solution& solution,
                                            const ShellTables& shell) const = 0;
};

// The computed variants of the solution (status not 0), in threshold order: the variants' results
// (graph time against total cost, or total cost against graph time) with the step line they imply, and
// their thresholds.
class ComputedVariantsSource : public TimeCostSource {
public:
    std::vector<ChartSeries> series(const TaskRecord& rec, const Solution& solution,
                                    const ShellTables& shell) const override;
};

// The sources a solution view shows, the computed variants first.
std::vector<std::shared_ptr<const TimeCostSource>> default_time_cost_sources();

// Every series of every source, in source order.
std::vector<ChartSeries> time_cost_series(const std::vector<std::shared_ptr<const TimeCostSource>>& sources,
                                          const TaskRecord& rec, const Solution& solution,
                                          const ShellTables& shell);

} // namespace zep

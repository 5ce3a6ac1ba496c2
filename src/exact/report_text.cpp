#include "exact/report_text.h"

#include "common/number_text.h"
#include "optimiser/unit_keys.h"

namespace zep::exact {
namespace {

const char* english(ExactText which) {
    switch (which) {
    case ExactText::Button:
        return "Exact optimum";
    case ExactText::Proven:
        return "proven";
    case ExactText::NotProven:
        return "not proven";
    case ExactText::Bound:
        return "bound";
    case ExactText::Method:
        return "Method";
    case ExactText::Gap:
        return "gap";
    case ExactText::WithinThreshold:
        return "The method's plan keeps within the threshold";
    case ExactText::BeyondThreshold:
        return "The method's plan does not keep within the threshold";
    case ExactText::NoPlan:
        return "no plan keeps within the threshold";
    case ExactText::NoMethodPlan:
        return "the run gave no plan";
    case ExactText::Curve:
        return "Exact curve";
    case ExactText::Unavailable:
        return "The exact optimum is not computed for a task with unavailable resources or with nested "
               "chains that close a cycle";
    case ExactText::Computing:
        return "Computing the exact optimum";
    case ExactText::Stop:
        return "Stop";
    case ExactText::Stopped:
        return "The search for the exact optimum was stopped";
    case ExactText::Interrupted:
        return "The computation of the exact optimum was stopped by Ctrl+C";
    case ExactText::ByReduction:
        return "by reduction";
    case ExactText::ByNodeReduction:
        return "by node reduction over %1 events";
    case ExactText::ByMip:
        return "by the MIP";
    case ExactText::ConditionsDone:
        return "Conditions done: %1 of %2";
    case ExactText::TimesPassed:
        return "Graph times passed: %1 of %2";
    }
    return "";
}

// At most `digits` decimals, trailing zeros dropped: 12.50 -> 12.5, 3.00 -> 3.
std::string shown_number(double value, char separator, int digits = 2) {
    std::string s = format_fixed(value, digits, separator);
    if (s.find(separator) != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == separator)
            s.pop_back();
    }
    return s;
}

} // namespace

ReportUnits report_units(const TaskRecord& rec, TaskGoal goal) {
    if (goal == TaskGoal::CostUnderDeadline)
        return {rec.header.timeUnit, rec.header.costUnit};
    return {rec.header.costUnit, rec.header.timeUnit};
}

std::string exact_text(const ShellTables& shell, ExactText which) {
    const std::string& t = shell.text(static_cast<int>(which));
    return t.empty() ? english(which) : t;
}

std::string with_numbers(std::string text, long long first, long long second) {
    for (const auto& [mark, n] : {std::pair{std::string("%1"), first}, std::pair{std::string("%2"), second}})
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), std::to_string(n));
    return text;
}

std::string method_text(const ShellTables& shell, const ExactTask::Method& method) {
    switch (method.method) {
    case ExactMethod::Reduction:
        return exact_text(shell, ExactText::ByReduction);
    case ExactMethod::NodeReduction:
        return with_numbers(exact_text(shell, ExactText::ByNodeReduction), method.events);
    case ExactMethod::Mip:
        return exact_text(shell, ExactText::ByMip);
    }
    return "";
}

std::string progress_text(const ShellTables& shell, ExactMethod method, int done, int expected) {
    const ExactText t = method == ExactMethod::Mip ? ExactText::TimesPassed : ExactText::ConditionsDone;
    return with_numbers(exact_text(shell, t), done, expected);
}

std::vector<std::string> report_lines(const VariantReport& r, const TaskRecord& rec, TaskGoal goal,
                                      const ShellTables& shell, char separator) {
    const ReportUnits u = report_units(rec, goal);
    auto text = [&](ExactText t) { return exact_text(shell, t); };
    auto number = [&](double v) { return shown_number(v, separator); };
    std::vector<std::string> lines;
    if (r.exact.feasible)
        lines.push_back(in_unit(text(ExactText::Button), u.value) + ": " + number(r.exact.value) + " (" +
                        (r.exact.proven ? text(ExactText::Proven)
                                        : text(ExactText::NotProven) + "; " + text(ExactText::Bound) + " " +
                                              number(r.exact.bound)) +
                        ")");
    else
        lines.push_back(text(ExactText::Button) + ": " + text(ExactText::NoPlan) +
                        (r.exact.proven ? "" : " (" + text(ExactText::NotProven) + ")"));
    if (r.method.present)
        lines.push_back(in_unit(text(ExactText::Method), u.value) + ": " + number(r.method.value) +
                        (r.gap ? "; " + text(ExactText::Gap) + " " + number(*r.gap) + " %" : ""));
    else
        lines.push_back(text(ExactText::Method) + ": " + text(ExactText::NoMethodPlan));
    lines.push_back(threshold_key(rec, shell) + ": " + number(r.threshold));
    if (r.method.present)
        lines.push_back(
            text(r.method.withinThreshold ? ExactText::WithinThreshold : ExactText::BeyondThreshold));
    return lines;
}

} // namespace zep::exact

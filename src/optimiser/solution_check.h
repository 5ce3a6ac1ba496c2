#pragma once
// A solution read from a file, checked field by field against its task before anything shows or keeps it:
// a damaged or foreign solution is refused with the field it fails at, never shown with figures its task
// cannot give.
#include "optimiser/solution_file.h"
#include "task/solver_input.h"
#include "task/task_record.h"

#include <optional>
#include <string>

namespace zep {

// The first field of `s` that cannot belong to `task`, with what is wrong ("run 2 chain 1 operation 3
// variantChoice: 130, the operation has variants 1 to 2"), or nothing. Checked: every status is -1, 0 or
// 1; every count of the header is not below 0 and its other figures are finite; a run without a plan
// (status 0) has every choice, cycle count and time 0; a solved run chose one of every operation's
// variants, a run whose search used its iterations up one or none (0); a cycle count is not above the
// header's iteration limit; every time is finite and not below 0. With `input`, the task's solver input,
// the chain and graph times of every run with a plan are those its chosen variants give.
std::optional<std::string> solution_fault(const Solution& s, const TaskRecord& task,
                                          const SolverInput* input);

} // namespace zep

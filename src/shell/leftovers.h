#pragma once
// What a command killed half-way leaves in a workspace, found by every start and by `zep check`, mended by
// `zep check --repair` (shell/user_operations.h):
//   - a temporary file "<name>.<pid>-<n>.tmp" (common/atomic_file.h) whose writing process is gone;
//   - a task's files in Data that the register does not list (a save killed before the register took it);
//   - the input of an entered task in Solving (a hand-over killed before the register took it);
//   - a taken-over task's files still in Solving (a take-over killed before Solving was cleared);
//   - a handed-over task with nothing in Solving and its solution stored in Data (a take-over killed after
//     Solving was cleared, before the register took it).
#include "common/shell_tables.h"
#include "common/workspace_layout.h"
#include "shell/task_register.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zep {

enum class LeftoverKind {
    StaleTemporary,      // file: the temporary; mended: removed
    UnregisteredTask,    // code, file: its task file; mended: entered in the register (status entered)
    EnteredTaskInput,    // code, file: its input in Solving; mended: removed
    SolvedTaskInSolving, // code, file: the file in Solving; mended: removed
    TakeOverUnfinished,  // code, file: the solution in Data; mended: the register marks the task solved
};

struct Leftover {
    LeftoverKind kind{};
    std::string code;
    std::filesystem::path file;
};

// The leftovers in `ws` by its register `reg` (read under the register's lock, so that no live command is
// half-way through a change of it): the temporaries, the unlisted tasks, then the moves by register order.
std::vector<Leftover> find_leftovers(const Workspace& ws, const TaskRegister& reg);

// One leftover as a line for the user: text 633..637 (by kind) "file", and the same after a repair with
// ": " text 638; the note of the start when there are any: text 639 N. text 640.
std::string leftover_text(const ShellTables* shell, const Leftover& leftover, bool mended = false);
std::string leftovers_note(const ShellTables* shell, std::size_t count);

} // namespace zep

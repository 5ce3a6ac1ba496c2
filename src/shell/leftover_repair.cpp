#include "shell/user_operations.h"

#include "common/date_time.h"
#include "common/file_lock.h"
#include "optimiser/solution_file.h"
#include "task/task_file.h"

namespace fs = std::filesystem;

namespace zep {
namespace {

bool removed(const fs::path& file) {
    std::error_code ec;
    return fs::remove(file, ec) && !ec;
}

// Mends one leftover on the register `r` as it stands under the lock; false when it stays.
bool mend(const Workspace& ws, TaskRegister& r, const Leftover& l, double now) {
    try {
        switch (l.kind) {
        case LeftoverKind::StaleTemporary:
        case LeftoverKind::SolvedTaskInSolving:
            return removed(l.file);
        case LeftoverKind::EnteredTaskInput: {
            // A run that holds the input is solving it: the hand-over was complete for it; leave it.
            const std::optional<FileLock> claim = FileLock::try_acquire_existing(l.file);
            return claim && removed(l.file);
        }
        case LeftoverKind::UnregisteredTask: {
            // A save killed between its two files left no task to enter.
            std::error_code ec;
            if (!fs::is_regular_file(ws.data_file(l.code, TaskFile::SolverInput), ec))
                return false;
            TaskRecord task;
            read_task_file(task, ws, l.code);
            return r.add(l.code, task.header.taskName, now);
        }
        case LeftoverKind::TakeOverUnfinished: {
            TaskRecord task;
            read_task_file(task, ws, l.code);
            read_solution_of_task(l.file, task);
            return r.take_over(l.code, now);
        }
        }
    } catch (const std::exception&) {
        // A file that does not read is no leftover to mend by guessing: it stays for the user.
    }
    return false;
}

} // namespace

std::vector<Leftover> repair_leftovers(const Workspace& ws, RegisterStore& reg) {
    std::vector<Leftover> mended;
    reg.change([&](TaskRegister& r) {
        mended.clear();
        bool changed = false;
        const double now = now_date_serial();
        for (const Leftover& l : find_leftovers(ws, r))
            if (mend(ws, r, l, now)) {
                mended.push_back(l);
                changed = changed || l.kind == LeftoverKind::UnregisteredTask ||
                          l.kind == LeftoverKind::TakeOverUnfinished;
            }
        return changed;
    });
    return mended;
}

} // namespace zep

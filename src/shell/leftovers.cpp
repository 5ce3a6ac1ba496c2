#include "shell/leftovers.h"

#include "common/task_naming.h"
#include "common/text_join.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <set>

namespace fs = std::filesystem;

namespace zep {
namespace {

constexpr int kFirstKindText = 633, kMended = 638, kFoundAtStart = 639, kHowToMend = 640;

// The writer of "<name>.<pid>-<n>.tmp", or 0 when the name is not one of a temporary.
long writer_of_temporary(const std::string& name) {
    if (!name.ends_with(".tmp"))
        return 0;
    const std::string stem = name.substr(0, name.size() - 4);
    const std::size_t dash = stem.rfind('-'), dot = stem.rfind('.', dash);
    if (dash == std::string::npos || dot == std::string::npos)
        return 0;
    const std::string pid = stem.substr(dot + 1, dash - dot - 1), n = stem.substr(dash + 1);
    auto digits = [](const std::string& s) {
        return !s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos;
    };
    return digits(pid) && digits(n) ? std::stol(pid) : 0;
}

bool process_alive(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::vector<fs::path> files_of(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

bool is_file(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

void find_temporaries(const Workspace& ws, std::vector<Leftover>& found) {
    for (const fs::path& folder : {ws.system(), ws.data(), ws.solving()})
        for (const fs::path& file : files_of(folder))
            if (const long pid = writer_of_temporary(file.filename().string());
                pid > 0 && !process_alive(pid))
                found.push_back({LeftoverKind::StaleTemporary, {}, file});
}

void find_unregistered(const Workspace& ws, const TaskRegister& reg, std::vector<Leftover>& found) {
    for (const fs::path& file : files_of(ws.data())) {
        const std::string name = file.filename().string();
        if (!is_task_file_name(name, TaskFile::Task))
            continue;
        const std::string code = task_code_of_file_name(name);
        if (is_task_code(code) && !reg.find(code))
            found.push_back({LeftoverKind::UnregisteredTask, code, file});
    }
}

void find_unfinished_moves(const Workspace& ws, const TaskRegister& reg, std::vector<Leftover>& found) {
    for (const RegisterEntry& e : reg.entries) {
        if (!is_task_code(e.code))
            continue;
        const fs::path input = ws.solving_file(e.code, TaskFile::SolverInput);
        const fs::path solution = ws.solving_file(e.code, TaskFile::Solution);
        if (e.status == TaskStatus::Entered && is_file(input))
            found.push_back({LeftoverKind::EnteredTaskInput, e.code, input});
        if (e.status == TaskStatus::Solved)
            for (const fs::path& file : {input, solution})
                if (is_file(file))
                    found.push_back({LeftoverKind::SolvedTaskInSolving, e.code, file});
        const fs::path stored = ws.data_file(e.code, TaskFile::Solution);
        if (e.status == TaskStatus::HandedOver && !is_file(input) && !is_file(solution) && is_file(stored))
            found.push_back({LeftoverKind::TakeOverUnfinished, e.code, stored});
    }
}

std::string fallback_text(LeftoverKind kind) {
    switch (kind) {
    case LeftoverKind::StaleTemporary:
        return "a temporary file of a command that was interrupted:";
    case LeftoverKind::UnregisteredTask:
        return "a task file that the task register does not list:";
    case LeftoverKind::EnteredTaskInput:
        return "the input of a task that was not handed over, in Solving:";
    case LeftoverKind::SolvedTaskInSolving:
        return "a file of a task taken over already, in Solving:";
    case LeftoverKind::TakeOverUnfinished:
        return "the solution of a task whose take-over was interrupted:";
    }
    return {};
}

} // namespace

std::vector<Leftover> find_leftovers(const Workspace& ws, const TaskRegister& reg) {
    std::vector<Leftover> found;
    find_temporaries(ws, found);
    find_unregistered(ws, reg, found);
    find_unfinished_moves(ws, reg, found);
    return found;
}

std::string leftover_text(const ShellTables* shell, const Leftover& leftover, bool mended) {
    const int kindText = kFirstKindText + static_cast<int>(leftover.kind);
    const bool speaks = shell && !shell->text(kindText).empty() && !shell->text(kMended).empty();
    const std::string what = speaks ? shell->text(kindText) : fallback_text(leftover.kind);
    std::string line = join_pieces({what, " \"", leftover.file.string(), "\""});
    if (mended)
        line += ": " + (speaks ? shell->text(kMended) : std::string("mended"));
    return line;
}

std::string leftovers_note(const ShellTables* shell, std::size_t count) {
    if (!shell || shell->text(kFoundAtStart).empty() || shell->text(kHowToMend).empty())
        return "Leftovers of an interrupted command were found in the workspace: " + std::to_string(count) +
               ". \"zep check\" lists them, \"zep check --repair\" mends them.";
    return join_pieces(
        {shell->text(kFoundAtStart), " ", std::to_string(count), ". ", shell->text(kHowToMend), "."});
}

} // namespace zep

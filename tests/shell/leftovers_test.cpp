// What killed commands leave in a workspace: found at every start and by `zep check`, mended by
// `zep check --repair`, and nothing else taken for a leftover.
#include "shell/leftovers.h"

#include "common/atomic_file.h"
#include "common/file_lock.h"
#include "shell/startup.h"
#include "shell/user_operations.h"
#include "task/sample_tasks.h"
#include "task/solver_input.h"
#include "task/task_file.h"
#include "test_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace zep {
namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kSomeBytes = {1, 2};

struct Killed {
    test::TempDir dir;
    Workspace ws{dir.path()};
    std::optional<RegisterStore> reg;

    Killed() {
        for (const auto& f : {ws.data(), ws.solving(), ws.system()})
            fs::create_directories(f);
        write_register(ws.register_file(), TaskRegister{});
        reg = RegisterStore::open(ws.register_file());
    }
    // The task's two Data files, as a save writes them before the register takes the task.
    void task_files(const std::string& code) const {
        TaskRecord task = test::decomposed_task();
        task.header.taskCode = code;
        write_file_atomically(task_file_path(ws, code), encode_task_file(task));
        write_file_atomically(solver_input_path(ws, code), encode_solver_input(task, "Shell (ZEP 2.2).rus"));
    }
    std::vector<Leftover> found() const { return find_leftovers(ws, read_register(ws.register_file())); }
};

// A process id that no process has: a child that has ended.
long ended_process() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

std::vector<LeftoverKind> kinds(const std::vector<Leftover>& found) {
    std::vector<LeftoverKind> k;
    for (const Leftover& l : found)
        k.push_back(l.kind);
    return k;
}

TEST(Leftovers, AWorkspaceAsTheCommandsLeaveItHasNone) {
    Killed k;
    k.task_files("ENT001");
    k.reg->add("ENT001", "entered");
    k.task_files("HND001");
    k.reg->add("HND001", "handed over");
    ASSERT_TRUE(hand_over_input(k.ws, *k.reg, "HND001").ok());
    // A live writer's temporary is no leftover: this process is alive.
    write_file_atomically(k.ws.data() / ("zep_ENT001.dat." + std::to_string(getpid()) + "-7.tmp"),
                          kSomeBytes);
    EXPECT_TRUE(k.found().empty());
}

TEST(Leftovers, EveryKindIsFoundAndMended) {
    Killed k;
    const long gone = ended_process();
    const fs::path temporary = k.ws.system() / ("Protocol.opt." + std::to_string(gone) + "-0.tmp");
    write_file_atomically(temporary, kSomeBytes);
    k.task_files("UNR001"); // a save killed before the register took it
    k.task_files("ENT001"); // a hand-over killed before the register took it
    k.reg->add("ENT001", "entered");
    write_file_atomically(k.ws.solving_file("ENT001", TaskFile::SolverInput), kSomeBytes);
    k.task_files("SOL001"); // a take-over killed before Solving was cleared (as it was done before)
    k.reg->add("SOL001", "solved");
    change_register(k.ws,
                    [](TaskRegister& r) { return r.find("SOL001")->status = TaskStatus::Solved, true; });
    write_file_atomically(k.ws.solving_file("SOL001", TaskFile::Solution), kSomeBytes);

    EXPECT_EQ(kinds(k.found()),
              (std::vector<LeftoverKind>{LeftoverKind::StaleTemporary, LeftoverKind::UnregisteredTask,
                                         LeftoverKind::EnteredTaskInput, LeftoverKind::SolvedTaskInSolving}));
    EXPECT_EQ(leftover_text(nullptr, k.found()[0]),
              "a temporary file of a command that was interrupted: \"" + temporary.string() + "\"");
    EXPECT_EQ(repair_leftovers(k.ws, *k.reg).size(), 4u);
    EXPECT_TRUE(k.found().empty());
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(read_register(k.ws.register_file()).find("UNR001")->status, TaskStatus::Entered);
    EXPECT_FALSE(fs::exists(k.ws.solving_file("ENT001", TaskFile::SolverInput)));
    EXPECT_FALSE(fs::exists(k.ws.solving_file("SOL001", TaskFile::Solution)));
    EXPECT_TRUE(fs::exists(task_file_path(k.ws, "SOL001")));
}

TEST(Leftovers, WhatCannotBeMendedSafelyStays) {
    Killed k;
    // Half a save: the task file without its input.
    k.task_files("HLF001");
    fs::remove(solver_input_path(k.ws, "HLF001"));
    // An input a run holds: the hand-over was complete for the run.
    k.task_files("ENT001");
    k.reg->add("ENT001", "entered");
    const fs::path input = k.ws.solving_file("ENT001", TaskFile::SolverInput);
    write_file_atomically(input, kSomeBytes);
    std::optional<FileLock> run = FileLock::try_acquire_existing(input);
    ASSERT_TRUE(run);
    EXPECT_TRUE(repair_leftovers(k.ws, *k.reg).empty());
    EXPECT_EQ(k.found().size(), 2u);
    EXPECT_TRUE(fs::exists(input));
    EXPECT_FALSE(read_register(k.ws.register_file()).find("HLF001"));
}

TEST(Leftovers, TheStartSaysSoInTheRegistersNote) {
    Killed k;
    k.task_files("UNR001");
    const RegisterOpenResult opened = open_register(k.ws);
    EXPECT_EQ(opened.note, leftovers_note(nullptr, 1));
    EXPECT_NE(opened.note.find("zep check --repair"), std::string::npos);
}

} // namespace
} // namespace zep

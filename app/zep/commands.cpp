#include "commands.h"

#include "common/date_time.h"
#include "common/task_naming.h"
#include "common/utf8.h"
#include "optimiser/solution_dump.h"
#include "shell/register_texts.h"
#include "shell/shell_dump.h"
#include "shell/task_register.h"
#include "task/task_dump.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace zep::cli {
namespace {

std::string pad(const std::string& s, std::size_t width) {
    std::size_t len = utf8_length(s);
    return len >= width ? s : s + std::string(width - len, ' ');
}

} // namespace

Workspace cli_workspace(const Options& o) {
    return open_workspace(o.workspace, executable_folder());
}

LoadedShell cli_shell(const Options& o, const Workspace& ws) {
    auto shells = find_shell_files(ws);
    if (shells.empty())
        throw std::runtime_error(no_shells_message());
    auto ref = choose_shell(shells, o.lang, locale_language());
    if (!ref)
        throw std::runtime_error("there is no language shell \"" + shell_file_name(*o.lang) + "\" in \"" +
                                 ws.shells().string() + "\"");
    ShellLoadResult r = load_program_shell(*ref);
    if (!r)
        throw std::runtime_error(startup_refusal_text(r.refusal()));
    return std::move(r.value());
}

std::string message_for_run(const Options& o, const std::exception& e) {
    if (!dynamic_cast<const RegisterRefused*>(&e))
        return e.what();
    try {
        const LoadedShell shell = cli_shell(o, cli_workspace(o));
        return message_in_words_of(&shell.tables, e);
    } catch (const std::exception&) {
        return e.what();
    }
}

bool refuse_unless_task_code(const std::string& code) {
    if (is_task_code(code))
        return false;
    std::cerr
        << "zep: \"" << code
        << "\" is not a task code: six characters, each a Latin capital letter, a digit, \".\", \"-\" or "
           "\"_\"\n";
    return true;
}

int with_standard_output_flushed(int status) {
    errno = 0; // the reason of the first flush that fails
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good();
    int error = errno;
    if (flushed)
        return status;
    struct stat out {};
    if (::fstat(STDOUT_FILENO, &out) == 0 && (S_ISFIFO(out.st_mode) || S_ISSOCK(out.st_mode)))
        return status;
    // A write that failed earlier may have taken its reason with it: one byte more on the broken output
    // brings it back.
    if (error == 0 && ::write(STDOUT_FILENO, "\n", 1) < 0)
        error = errno;
    std::cerr << "zep: cannot write the standard output: " << std::strerror(error ? error : EIO) << "\n";
    return 1;
}

int cmd_shell(const Options& o) {
    Workspace ws = cli_workspace(o);
    LoadedShell shell = cli_shell(o, ws);
    std::cout << read_shell_display_name(ws.shells() / shell.fileName) << "\t"
              << (ws.shells() / shell.fileName).string() << "\n";
    return 0;
}

int cmd_dump(const Options& o) {
    if (o.args.size() != 1) {
        std::cerr << "usage: zep dump FILE\n";
        return 2;
    }
    const std::filesystem::path file = o.args[0];
    if (is_task_file(file))
        std::cout << dump_task_file_as_json(file);
    else if (is_solver_input_file(file))
        std::cout << dump_solver_input_as_json(file);
    else if (is_solution_file(file))
        std::cout << dump_solution_as_json(file);
    else
        std::cout << dump_file_as_json(file);
    return 0;
}

int cmd_list(const Options& o) {
    Workspace ws = cli_workspace(o);
    TaskRegister reg = read_register(ws.register_file());
    std::cout << pad("code", 8) << pad("status", 13) << pad("created", 21) << pad("modified", 21)
              << pad("unloaded", 21) << pad("solved", 21) << "name\n";
    for (const auto& e : reg.entries)
        std::cout << pad(e.code, 8) << pad(status_name(e.status), 13)
                  << pad(format_date_serial(e.created), 21) << pad(format_date_serial(e.modified), 21)
                  << pad(format_date_serial(e.unloaded), 21) << pad(format_date_serial(e.solved), 21)
                  << e.name << "\n";
    return 0;
}

} // namespace zep::cli

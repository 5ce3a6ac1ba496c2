// zep check: the leftovers of commands that were killed half-way (shell/leftovers.h), listed, and with
// --repair mended.
//   zep check [--repair]
#include "commands.h"

#include "shell/user_operations.h"

#include <iostream>

namespace zep::cli {

int cmd_check(const Options& o) {
    const bool repair = o.args.size() == 1 && o.args[0] == "--repair";
    if (!o.args.empty() && !repair) {
        std::cerr << "usage: zep check [--repair]\n";
        return 2;
    }
    const Workspace ws = cli_workspace(o);
    const LoadedShell shell = cli_shell(o, ws);
    RegisterOpenResult opened = open_register(ws, &shell.tables);
    if (!opened.store) {
        std::cerr << "zep check: " << opened.error << "\n";
        return 1;
    }
    RegisterStore& store = *opened.store;
    const std::vector<Leftover> mended = repair ? repair_leftovers(ws, store) : std::vector<Leftover>();
    for (const Leftover& l : mended)
        std::cout << leftover_text(&shell.tables, l, true) << "\n";
    std::vector<Leftover> left;
    store.change([&](TaskRegister& r) {
        left = find_leftovers(ws, r);
        return false;
    });
    for (const Leftover& l : left)
        std::cout << leftover_text(&shell.tables, l) << "\n";
    if (left.empty() && mended.empty())
        std::cout << "no leftovers of interrupted commands in " << ws.root.string() << "\n";
    return left.empty() ? 0 : 1;
}

} // namespace zep::cli

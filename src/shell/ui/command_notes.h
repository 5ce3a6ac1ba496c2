#pragma once
// The notes that end a task's entry: where its solution is seen once the immediate solve took it over,
// and how a task saved for later is handed over. Each names the task and the commands by the captions
// of the menus the user meets them in.
#include "common/shell_tables.h"

#include <string>

namespace zep {

// «Menu → Command», the way a note names a command of the main window's menus.
std::string menu_command_path(const ShellTables& shell, int menuText, int commandText);

// After "solve at once": the task's solution is taken over, and it is seen with Output → View output
// data of a solved task.
std::string solved_at_once_note(const ShellTables& shell, const std::string& code);

// After "later": the task is saved, and it is handed over in Control → Work with the task protocol with
// the command that unloads its input data.
std::string saved_for_later_note(const ShellTables& shell, const std::string& code);

} // namespace zep

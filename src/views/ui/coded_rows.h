#pragma once
// The parameter rows of the views as their windows show them: where a row's value is a stored code
// (the status of a computed variant, the minimised parameter, the rounding type), the window adds what
// the code means in the shell's words, "1 (solved)", "0 (cost)". The rows the printout and the
// spreadsheet export take stay as they are: the export's rows are read back by the import.
#include "common/shell_tables.h"
#include "views/view_rows.h"

#include <cstdint>
#include <vector>

namespace zep {

// "1 (solved)", "0 (not solved)", "-1 (the limit of the second-level search used up)".
std::string solution_status_text(std::int32_t status, const ShellTables& shell);

// The solution view's task rows: the status row (the first) with its meaning.
std::vector<ListRow> shown_solution_rows(std::vector<ListRow> rows, std::int32_t status,
                                         const ShellTables& shell);

// The task view's rows: the minimised parameter and the rounding type with the meaning of their codes;
// the minimised parameter's key loses the list of codes it no longer needs.
std::vector<ListRow> shown_task_rows(std::vector<ListRow> rows, const ShellTables& shell);

} // namespace zep

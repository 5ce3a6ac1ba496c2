// The workbook error's message for logs; built into zep_task and into libzep_workbook_reader.so, which
// throws it from inside the readers.
#include "task/workbook_reader.h"

namespace zep {
namespace {

std::string log_message(WorkbookError::Kind kind, const std::filesystem::path& file,
                        const std::string& detail, const std::string& part, WorkbookPlace cell) {
    const char* what = kind == WorkbookError::Kind::Unreadable ? "the file cannot be read"
                       : kind == WorkbookError::Kind::NotAWorkbook
                           ? "it is not an .xlsx, .ods or .xls workbook"
                       : kind == WorkbookError::Kind::TooLarge ? "it unpacks to more than the import takes"
                                                               : "the reader failed in it";
    std::string m = "cannot read the workbook \"" + file.string() + "\": " + what;
    if (!part.empty())
        m += ", " + part;
    if (cell.sheet >= 0)
        m += ", sheet " + std::to_string(cell.sheet + 1) + ", cell " + cell_name(cell.row, cell.column);
    if (!detail.empty())
        m += " (" + detail + ")";
    return m;
}

} // namespace

WorkbookError::WorkbookError(Kind k, std::filesystem::path f, std::string d, std::string p,
                             std::optional<WorkbookExcess> e, WorkbookPlace c)
    : std::runtime_error(log_message(k, f, d, p, c)), kind(k), file(std::move(f)), detail(std::move(d)),
      part(std::move(p)), excess(std::move(e)), cell(c) {}

std::string cell_name(int row, int column) {
    std::string letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

} // namespace zep

#include "task/workbook_reader.h"

#include "common/atomic_file.h"
#include "common/on_demand_library.h"
#include "task/workbook_reader_library.h"

namespace zep {

std::unique_ptr<WorkbookReader> open_workbook(const std::filesystem::path& path, char separator) {
    std::vector<std::uint8_t> bytes;
    const WorkbookReaderLibrary* formats = nullptr;
    try {
        bytes = read_whole_file(path);
        formats = static_cast<const WorkbookReaderLibrary*>(
            on_demand_entry(kWorkbookReaderFile, kWorkbookReaderEntry));
    } catch (const std::exception& e) {
        throw WorkbookError(WorkbookError::Kind::Unreadable, path, e.what());
    }
    // Whatever a reader throws from inside a damaged workbook (a range check, a position not found, an
    // allocation refused) is the file's damage, not a message for the user.
    try {
        return formats->open(path, bytes, separator);
    } catch (const WorkbookError&) {
        throw;
    } catch (const std::exception& e) {
        throw WorkbookError(WorkbookError::Kind::Damaged, path, e.what());
    }
}

WorkbookCell CellTextWorkbook::cell(int sheet, int row, int column) const {
    if (sheet < 0 || sheet >= sheet_count() || row < 0)
        return {};
    const auto& rows = sheets_[sheet];
    if (row >= static_cast<int>(rows.size()) || column < 0 || column >= static_cast<int>(rows[row].size()))
        return {};
    const std::string& text = rows[row][column];
    return {text.empty() ? WorkbookCell::Kind::Empty : WorkbookCell::Kind::Text, text};
}

} // namespace zep

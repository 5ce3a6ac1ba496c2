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
        throw WorkbookError(cannot_read_workbook(path, e.what()));
    }
    return formats->open(path, bytes, separator);
}

std::string CellTextWorkbook::cell_text(int sheet, int row, int column) const {
    if (sheet < 0 || sheet >= sheet_count() || row < 0)
        return {};
    const auto& rows = sheets_[sheet];
    if (row >= static_cast<int>(rows.size()) || column < 0 || column >= static_cast<int>(rows[row].size()))
        return {};
    return rows[row][column];
}

std::string cell_name(int row, int column) {
    std::string letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

} // namespace zep

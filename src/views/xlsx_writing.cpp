// The .xlsx writing of write_workbook, built into libzep_workbook_writer.so (workbook_writer_library.h).
#include "views/workbook_writer_library.h"

#include "common/utf8.h"

#include <algorithm>
#include <xlsxwriter.h>

namespace zep {
namespace {

void write_cells(lxw_worksheet* ws, const ExportSheet& sheet, lxw_workbook* book) {
    std::vector<std::pair<std::uint32_t, lxw_format*>> formats;
    auto format_of = [&](std::uint32_t colour) {
        for (auto& [c, f] : formats)
            if (c == colour)
                return f;
        lxw_format* f = workbook_add_format(book);
        format_set_bg_color(f, colour);
        format_set_pattern(f, LXW_PATTERN_SOLID);
        formats.push_back({colour, f});
        return f;
    };
    std::size_t widest = 0;
    for (std::size_t r = 0; r < sheet.cells.size(); ++r) {
        lxw_format* rowFormat = nullptr;
        for (const auto& [row, colour] : sheet.rowColours)
            if (row == static_cast<int>(r))
                rowFormat = format_of(colour);
        const std::vector<std::string>& cells = sheet.cells[r];
        const std::size_t columns =
            rowFormat ? std::max<std::size_t>(cells.size(), sheet.colouredColumns) : cells.size();
        widest = std::max(widest, cells.size());
        for (std::size_t c = 0; c < columns; ++c) {
            const std::string text = c < cells.size() ? cells[c] : std::string();
            if (text.empty()) {
                if (rowFormat)
                    worksheet_write_blank(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                          rowFormat);
                continue;
            }
            worksheet_write_string(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), text.c_str(),
                                   rowFormat);
        }
    }
    // Columns as wide as their texts, within reason.
    for (std::size_t c = 0; c < widest; ++c) {
        std::size_t chars = 6;
        for (const auto& row : sheet.cells)
            if (c < row.size() && row[c].find("----") == std::string::npos &&
                row[c].find("////") == std::string::npos)
                chars = std::max(chars, utf8_length(row[c]));
        worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             static_cast<double>(std::min<std::size_t>(chars + 2, 60)), nullptr);
    }
}

void write_xlsx(const std::filesystem::path& path, const ExportWorkbook& book) {
    const std::filesystem::path temporary = path.string() + ".part";
    lxw_workbook* wb = workbook_new(temporary.string().c_str());
    if (!wb)
        throw ExportError("cannot create " + path.string());
    for (const ExportSheet& sheet : book.sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.name.empty() ? nullptr : sheet.name.c_str());
        if (ws)
            write_cells(ws, sheet, wb);
    }
    const lxw_error closed = workbook_close(wb);
    std::error_code ec;
    if (closed != LXW_NO_ERROR) {
        std::filesystem::remove(temporary, ec);
        throw ExportError("cannot write " + path.string() + ": " + lxw_strerror(closed));
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw ExportError("cannot write " + path.string() + ": " + ec.message());
    }
}

} // namespace

extern "C" const WorkbookWriterLibrary zep_workbook_writer_library{&write_xlsx};

} // namespace zep

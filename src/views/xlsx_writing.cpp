// The .xlsx writing of write_workbook, built into libzep_workbook_writer.so (workbook_writer_library.h).
#include "views/workbook_writer_library.h"

#include "common/utf8.h"
#include "views/numeric_cell.h"

#include <algorithm>
#include <optional>
#include <xlsxwriter.h>

namespace zep {
namespace {

// The formats of one sheet: a row colour (0 for none) and a number of decimals (-1 for a text).
class CellFormats {
public:
    explicit CellFormats(lxw_workbook* book) : book_(book) {}

    lxw_format* of(std::uint32_t colour, int decimals) {
        if (colour == 0 && decimals < 0)
            return nullptr;
        for (const Entry& e : formats_)
            if (e.colour == colour && e.decimals == decimals)
                return e.format;
        lxw_format* f = workbook_add_format(book_);
        if (colour != 0) {
            format_set_bg_color(f, colour);
            format_set_pattern(f, LXW_PATTERN_SOLID);
        }
        if (decimals >= 0)
            format_set_num_format(f, decimals == 0 ? "0" : ("0." + std::string(decimals, '0')).c_str());
        formats_.push_back({colour, decimals, f});
        return f;
    }

private:
    struct Entry {
        std::uint32_t colour;
        int decimals;
        lxw_format* format;
    };
    lxw_workbook* book_;
    std::vector<Entry> formats_;
};

bool keeps_text(const ExportSheet& sheet, std::size_t row, std::size_t column) {
    const int r = static_cast<int>(row), c = static_cast<int>(column);
    return std::find(sheet.textColumns.begin(), sheet.textColumns.end(), c) != sheet.textColumns.end() ||
           std::find(sheet.textCells.begin(), sheet.textCells.end(), std::pair{r, c}) !=
               sheet.textCells.end();
}

bool is_rule(const std::string& text) {
    return text.find("----") != std::string::npos || text.find("////") != std::string::npos;
}

// Columns as wide as their texts (the rules of dashes and slashes aside), within reason.
void fit_columns(lxw_worksheet* ws, const ExportSheet& sheet) {
    std::size_t widest = 0;
    for (const auto& row : sheet.cells)
        widest = std::max(widest, row.size());
    for (std::size_t c = 0; c < widest; ++c) {
        std::size_t chars = 6;
        for (const auto& row : sheet.cells)
            if (c < row.size() && !is_rule(row[c]))
                chars = std::max(chars, utf8_length(row[c]));
        worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             static_cast<double>(std::min<std::size_t>(chars + 2, 60)), nullptr);
    }
}

void write_cells(lxw_worksheet* ws, const ExportSheet& sheet, lxw_workbook* book, char separator) {
    CellFormats formats(book);
    for (std::size_t r = 0; r < sheet.cells.size(); ++r) {
        std::uint32_t colour = 0;
        for (const auto& [row, c] : sheet.rowColours)
            if (row == static_cast<int>(r))
                colour = c;
        const std::vector<std::string>& cells = sheet.cells[r];
        const std::size_t columns =
            colour != 0 ? std::max<std::size_t>(cells.size(), sheet.colouredColumns) : cells.size();
        const auto at_row = static_cast<lxw_row_t>(r);
        for (std::size_t c = 0; c < columns; ++c) {
            const std::string text = c < cells.size() ? cells[c] : std::string();
            const auto at_column = static_cast<lxw_col_t>(c);
            const std::optional<NumericCell> number =
                keeps_text(sheet, r, c) ? std::nullopt : numeric_cell(text, separator);
            if (number)
                worksheet_write_number(ws, at_row, at_column, number->value,
                                       formats.of(colour, number->decimals));
            else if (!text.empty())
                worksheet_write_string(ws, at_row, at_column, text.c_str(), formats.of(colour, -1));
            else if (colour != 0)
                worksheet_write_blank(ws, at_row, at_column, formats.of(colour, -1));
        }
    }
    fit_columns(ws, sheet);
    if (sheet.frozenRows > 0)
        worksheet_freeze_panes(ws, static_cast<lxw_row_t>(sheet.frozenRows), 0);
}

void write_xlsx(const std::filesystem::path& path, const ExportWorkbook& book) {
    const std::filesystem::path temporary = path.string() + ".part";
    lxw_workbook* wb = workbook_new(temporary.string().c_str());
    if (!wb)
        throw ExportError("cannot create " + path.string());
    for (const ExportSheet& sheet : book.sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.name.empty() ? nullptr : sheet.name.c_str());
        if (!ws) // a name the shell doubled: the sheet takes the default name of its position
            ws = workbook_add_worksheet(wb, nullptr);
        if (ws)
            write_cells(ws, sheet, wb, book.separator);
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

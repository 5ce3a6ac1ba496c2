#pragma once
// Cells of a spreadsheet workbook as the import of input data reads them: each cell with its kind and
// the text it shows — a text as it is, a number as its shortest decimal text with the user's decimal
// separator (as a spreadsheet shows it), a date as its ISO date, an empty cell as an empty text. Reads
// .xlsx and .ods workbooks (orcus) and legacy .xls ones (FreeXL), told apart by their contents, after
// measuring what they unpack to (task/workbook_bounds.h).
#include "task/workbook_bounds.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zep {

// A cell of a workbook, 0-based; -1 where unknown.
struct WorkbookPlace {
    int sheet = -1, row = -1, column = -1;
};

// A workbook that cannot be read. `what()` is a message for logs; the words a user sees are the
// wizard's (wizard/refusal_texts.h), from the kind, the file and the place.
class WorkbookError : public std::runtime_error {
public:
    enum class Kind {
        Unreadable,   // the file cannot be read (`detail`: the system's reason)
        NotAWorkbook, // not an .xlsx, .ods or .xls workbook
        TooLarge,     // it passes a bound of what it may unpack to (`excess`)
        Damaged,      // the reader failed inside it, at the part or the cell when known
    };
    WorkbookError(Kind kind, std::filesystem::path file, std::string detail = {}, std::string part = {},
                  std::optional<WorkbookExcess> excess = std::nullopt, WorkbookPlace cell = {});
    Kind kind;
    std::filesystem::path file;
    std::string detail; // the system's or the reader's own message: for logs, never shown as it is
    std::string part;   // the zip part
    std::optional<WorkbookExcess> excess;
    WorkbookPlace cell;
};

struct WorkbookCell {
    enum class Kind { Empty, Text, Number, Boolean, Date, Error };
    Kind kind = Kind::Empty;
    std::string text; // what the cell shows
};

class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;
    virtual int sheet_count() const = 0;
    // The cell at 0-based `row` and `column` of 0-based sheet `sheet`; empty outside the sheet. Throws
    // WorkbookError (Damaged) when the reader fails on it.
    virtual WorkbookCell cell(int sheet, int row, int column) const = 0;
    std::string cell_text(int sheet, int row, int column) const { return cell(sheet, row, column).text; }
};

// Opens a workbook file. Throws WorkbookError.
std::unique_ptr<WorkbookReader> open_workbook(const std::filesystem::path& path, char separator);

// A workbook held in memory, sheet by sheet, as rows of cell texts (each a text cell, or empty).
class CellTextWorkbook : public WorkbookReader {
public:
    explicit CellTextWorkbook(std::vector<std::vector<std::vector<std::string>>> sheets)
        : sheets_(std::move(sheets)) {}
    int sheet_count() const override { return static_cast<int>(sheets_.size()); }
    WorkbookCell cell(int sheet, int row, int column) const override;

private:
    std::vector<std::vector<std::vector<std::string>>> sheets_;
};

// "A1"-style name of a 0-based cell: column letters and the row number from 1.
std::string cell_name(int row, int column);

} // namespace zep

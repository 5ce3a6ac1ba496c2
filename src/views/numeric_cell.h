#pragma once
// Which cell texts of an export are written as numbers. A spreadsheet application turns a numeric text
// typed into a cell into a number; the export does the same, so that a planner can add up a column, and
// keeps what the view shows: the number carries a format of as many decimals as the text has.
#include <optional>
#include <string_view>

namespace zep {

struct NumericCell {
    double value = 0;
    int decimals = 0; // digits after the separator in the text
};

// The number a cell text stands for: an optional "-", digits without a leading zero (a lone "0"
// excepted), and optionally `separator` and one or more digits; at most 15 significant digits, so that
// the number shown is the text. None for anything else (a code such as "007", "1e5", "1 000", a rule of
// dashes): it stays a text.
std::optional<NumericCell> numeric_cell(std::string_view text, char separator);

} // namespace zep

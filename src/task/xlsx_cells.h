#pragma once
// The cells of an .xlsx workbook that orcus 0.17 does not give as a spreadsheet shows them, read from
// the sheets' XML itself: inline strings (which it reads as empty), the values a formula's cell last
// showed (its cached value, where orcus would compute the formula anew or fail on it) and numbers in a
// date format (dates, which it gives as day counts).
#include "task/workbook_bounds.h"
#include "task/workbook_reader.h"

#include <map>
#include <tuple>
#include <vector>

namespace zep {

// Keyed by 0-based sheet (in workbook order), row and column.
using CellOverlay = std::map<std::tuple<int, int, int>, WorkbookCell>;

CellOverlay read_xlsx_overlay(const std::vector<ZipPart>& parts, char separator);

// A spreadsheet's day number (days since 1899-12-30, as the 1900 date system counts them from March
// 1900) as "YYYY-MM-DD", with " HH:MM" when it has a time of day.
std::string spreadsheet_date_text(double serial);

} // namespace zep

#include "views/spreadsheet_export.h"

#include "common/atomic_file.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "common/on_demand_library.h"
#include "common/output_file.h"
#include "common/task_texts.h"
#include "common/utf8.h"
#include "task/task_record.h"
#include "task/typed_number.h"
#include "views/view_text.h"
#include "views/workbook_writer_library.h"

#include <cstdlib>
#include <unistd.h>

namespace zep {
namespace {

// A file of its own in the system's temporary folder, reserved so that no other writer takes its name.
std::filesystem::path scratch_file_name() {
    std::string name = (std::filesystem::temp_directory_path() / "zep-export-XXXXXX").string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        throw ExportError("cannot create a scratch file in " +
                          std::filesystem::temp_directory_path().string());
    ::close(fd);
    return name;
}

constexpr int kSolutionRuns[kSolutionGridColumns] = {60, 170, 24, 21, 16, 17, 170, 32, 100, 28, 26, 21};

// Mark colours of the variants sheet: without unavailable resources by the mark code, with them one.
constexpr std::uint32_t kMarkColours[] = {0xD2FFD2, 0xD2D2FF, 0xFFD2D2};
constexpr std::uint32_t kResourceMarkColour = 0xC0FFC0;

std::vector<std::string> list_row(const ListRow& r) {
    return {r.key, r.value};
}

std::string number(double v, char sep) {
    return format_shortest(v, sep);
}

// The view's row of the one-path flag (time minimised).
bool is_one_path_row(const TaskRecord& rec, const ListRow& r, const ShellTables& t) {
    return minimised_parameter(rec.header) == MinimisedParam::Time &&
           r.key == view_text(t, ViewText::SinglePathTopLevel);
}

// The view's parameter rows in the import's layout (see the header).
std::vector<std::vector<std::string>> parameter_sheet(const TaskRecord& rec, const TaskViewContent& view,
                                                      const ShellTables& t, char sep) {
    const TaskHeader& h = rec.header;
    const bool nested = h.nestedChainCount > 0;
    const bool resources = h.has_unavailable_resources();
    std::vector<std::vector<std::string>> rows;
    // With nested chains and no unavailable resources, and in the second-level mode, the view's rows
    // are the import's layout as they stand.
    if ((nested && !resources) || second_level_mode(rec)) {
        for (const ListRow& r : view.taskRows)
            rows.push_back(list_row(r));
        return rows;
    }
    // Rows 1 to 13 are common to every task.
    for (std::size_t i = 0; i < 13 && i < view.taskRows.size(); ++i)
        rows.push_back(list_row(view.taskRows[i]));
    if (nested)
        rows.push_back({task_text(t, TaskText::AutomaticCriticalConversion) + ": 1 - " +
                            view_text(t, ViewText::ByMinimalTime) + "; 2 - " +
                            view_text(t, ViewText::ByMinimalCost),
                        std::to_string(h.criticalConversionMode)});
    std::size_t next = 13;
    if (next < view.taskRows.size() && is_one_path_row(rec, view.taskRows[next], t))
        ++next;
    for (; next < view.taskRows.size(); ++next)
        rows.push_back(list_row(view.taskRows[next]));
    return rows;
}

std::vector<std::vector<std::string>> chain_sheet(const TaskRecord& rec, const ShellTables& t) {
    const TaskHeader& h = rec.header;
    const bool nested = h.nestedChainCount > 0;
    const bool decomposed = nested && decomposition_mode(h) == Decomposition::NestedSubgraphs;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> caption = {view_text(t, ViewText::ChainNumber),
                                        task_text(t, TaskText::ChainName),
                                        task_text(t, TaskText::OperationCount)};
    if (nested) {
        if (decomposed)
            caption.push_back(view_text(t, ViewText::SubgraphNumber));
        caption.push_back(view_text(t, ViewText::LeavesColumn));
        caption.push_back(view_text(t, ViewText::EntersColumn));
    }
    rows.push_back(caption);
    const int ordinary = h.chainCount - h.nestedChainCount;
    for (std::size_t c = 0; c < rec.chains.size(); ++c) {
        const ChainRec& ch = rec.chains[c];
        std::vector<std::string> row = {std::to_string(c + 1), ch.name, std::to_string(ch.opCount)};
        if (nested) {
            const bool isNested = static_cast<int>(c) >= ordinary;
            if (decomposed)
                row.push_back(isNested ? std::to_string(ch.subgraphNo) : " -");
            row.push_back(isNested ? std::to_string(ch.fromChain) + "; " + std::to_string(ch.fromOp) : " -");
            row.push_back(isNested ? std::to_string(ch.toChain) + "; " + std::to_string(ch.toOp) : " -");
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::vector<std::string>> operation_sheet(const TaskRecord& rec, const ShellTables& t) {
    std::vector<std::vector<std::string>> rows = {
        {view_text(t, ViewText::ChainNumber), task_text(t, TaskText::OperationNumber),
         task_text(t, TaskText::OperationName), view_text(t, ViewText::VariantCount)}};
    for (std::size_t c = 0; c < rec.chains.size(); ++c) {
        const ChainRec& ch = rec.chains[c];
        for (std::size_t k = 0; k < ch.operations.size(); ++k)
            rows.push_back({std::to_string(c + 1), std::to_string(k + 1), ch.operations[k].name,
                            std::to_string(ch.operations[k].variantCount)});
        rows.push_back({}); // one empty row before the next chain
    }
    return rows;
}

ExportSheet variant_sheet(const TaskRecord& rec, const TaskViewContent& view, const ShellTables& t, char sep,
                          const std::vector<std::vector<VariantMark>>* marks) {
    const bool resources = rec.header.has_unavailable_resources();
    ExportSheet sheet;
    sheet.name = view_text(t, ViewText::SheetVariants);
    sheet.textColumns = {2, 4}; // the operation's name, the variant's essence
    const std::vector<std::string>& labels = view.columnLabels;
    // The view's labels: 286, 215, 280, 214, 274, 438, [172, 352 (*)], time, cost, mark.
    std::vector<std::string> caption = {labels[0], labels[2], labels[3], labels[4], labels[5]};
    for (std::size_t i = 6; i < labels.size(); ++i)
        caption.push_back(labels[i]);
    if (caption.back().empty())
        caption.back() = view_text(t, ViewText::VariantStates);
    sheet.cells.push_back(caption);
    sheet.colouredColumns = resources ? 10 : 8;
    for (std::size_t c = 0; c < rec.chains.size(); ++c) {
        const ChainRec& ch = rec.chains[c];
        for (std::size_t k = 0; k < ch.operations.size(); ++k) {
            const OperationRec& op = ch.operations[k];
            const VariantMark mark =
                marks ? (*marks)[c][k] : (rec.marksPresent == 1 ? op.mark : VariantMark{});
            for (std::size_t v = 0; v < op.variants.size(); ++v) {
                const VariantRec& var = op.variants[v];
                std::vector<std::string> row = {std::to_string(c + 1), std::to_string(k + 1),
                                                v == 0 ? op.name : std::string(), std::to_string(v + 1),
                                                var.essence};
                if (resources) {
                    row.push_back(std::to_string(var.resourceCategory));
                    row.push_back(var.noSuspend ? "*" : "");
                }
                row.push_back(number(var.time, sep));
                row.push_back(number(var.cost, sep));
                const bool marked =
                    mark.variantIndex == static_cast<int>(v) && mark.markCode >= 1 && mark.markCode <= 3;
                row.push_back(marked ? std::to_string(mark.markCode) : "");
                if (marked)
                    sheet.rowColours.push_back(
                        {static_cast<int>(sheet.cells.size()),
                         resources ? kResourceMarkColour : kMarkColours[mark.markCode - 1]});
                sheet.cells.push_back(row);
            }
        }
        sheet.cells.push_back({}); // one empty row after every chain
    }
    return sheet;
}

// A shell text as a sheet name: without the characters a sheet name cannot hold, at most 31 characters.
std::string sheet_name(const std::string& text) {
    std::string name;
    for (char c : text)
        name += std::string_view("[]:*?/\\").find(c) == std::string_view::npos ? c : ' ';
    name = std::string(trim_blanks(name));
    if (utf8_length(name) > 31)
        name = utf8_prefix(name, 31);
    return name;
}

} // namespace

std::vector<std::vector<VariantMark>> derived_marks(const TaskRecord& rec, const VariantChoices& choices) {
    std::vector<std::vector<VariantMark>> marks;
    for (std::size_t c = 0; c < rec.chains.size(); ++c) {
        marks.emplace_back();
        for (std::size_t k = 0; k < rec.chains[c].operations.size(); ++k) {
            const OperationRec& op = rec.chains[c].operations[k];
            if (rec.marksPresent == 1 && (op.mark.markCode == 2 || op.mark.markCode == 3)) {
                marks.back().push_back(op.mark);
                continue;
            }
            const int chosen =
                chosen_variant_number(choices, {static_cast<int>(c) + 1, static_cast<int>(k) + 1});
            marks.back().push_back(chosen > 0 ? VariantMark{chosen - 1, 1} : VariantMark{});
        }
    }
    return marks;
}

ExportWorkbook solution_workbook(const SolutionViewContent& view, int variant, const ShellTables& shell,
                                 char separator) {
    ExportSheet sheet;
    sheet.name = view_text(shell, ViewText::SheetSolutionVariant) + " " + std::to_string(variant);
    for (const ListRow& r : view.taskRows)
        sheet.cells.push_back(list_row(r));
    for (const ListRow& r : view.variantRows)
        sheet.cells.push_back(list_row(r));
    std::vector<std::string> runs;
    for (int n : kSolutionRuns)
        runs.push_back(std::string(n, '/'));
    sheet.cells.push_back(runs);
    sheet.cells.push_back(view.columnLabels);
    // The grid's heading row stands under some thirty parameter rows: a frozen pane down to it would
    // hold them all on the screen and leave the grid a few rows, so this sheet freezes none.
    sheet.frozenRows = 0;
    for (const GridRow& r : view.grid) {
        // The chain's name (or a nested chain's position), the operation's name, the variant's essence.
        for (int column : {1, 6, 8})
            sheet.textCells.push_back({static_cast<int>(sheet.cells.size()), column});
        sheet.cells.push_back(r.cells);
    }
    return {{sheet}, separator};
}

ExportWorkbook task_workbook(const TaskRecord& rec, const TaskViewContent& view, const ShellTables& t,
                             char separator, const std::vector<std::vector<VariantMark>>* marks) {
    ExportWorkbook book;
    book.separator = separator;
    // The code, the name and the units are the user's words (rows 1, 2, 6 and 7, column B).
    book.sheets.push_back({view_text(t, ViewText::SheetParameters),
                           parameter_sheet(rec, view, t, separator),
                           {},
                           0,
                           {},
                           {{0, 1}, {1, 1}, {5, 1}, {6, 1}}});
    if (rec.header.has_unavailable_resources()) {
        ExportSheet intervals{view_text(t, ViewText::SheetIntervals), {view.intervalLabels}, {}, 0};
        for (const GridRow& r : view.intervals)
            intervals.cells.push_back(r.cells);
        book.sheets.push_back(intervals);
    }
    book.sheets.push_back({view_text(t, ViewText::SheetChains), chain_sheet(rec, t), {}, 0, {1}});
    book.sheets.push_back({view_text(t, ViewText::SheetOperations), operation_sheet(rec, t), {}, 0, {2}});
    book.sheets.push_back(variant_sheet(rec, view, t, separator, marks));
    return book;
}

void write_workbook(const std::filesystem::path& path, const ExportWorkbook& book) {
    const WorkbookWriterLibrary* writer = nullptr;
    try {
        writer = static_cast<const WorkbookWriterLibrary*>(
            on_demand_entry(kWorkbookWriterFile, kWorkbookWriterEntry));
    } catch (const MissingPartError& e) {
        throw ExportError("cannot write " + path.string() + ": " + e.what());
    }
    ExportWorkbook named = book;
    for (ExportSheet& sheet : named.sheets)
        sheet.name = sheet_name(sheet.name);
    // The workbook library wants a file name: it writes a private scratch file, whose bytes then go to
    // the target whole (common/output_file.h).
    const std::filesystem::path temporary = scratch_file_name();
    std::error_code ec;
    try {
        writer->write(temporary, named);
        const std::vector<std::uint8_t> bytes = read_whole_file(temporary);
        std::filesystem::remove(temporary, ec);
        write_output_atomically(path, bytes);
    } catch (const FileAccessError& e) {
        std::filesystem::remove(temporary, ec);
        throw ExportError(e.what());
    } catch (...) {
        std::filesystem::remove(temporary, ec);
        throw;
    }
}

} // namespace zep

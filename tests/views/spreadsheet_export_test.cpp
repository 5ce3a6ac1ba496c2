#include "common/atomic_file.h"
#include "shell/naming_shell.h"
#include "solved_tasks.h"
#include "task/workbook_bounds.h"
#include "task/workbook_import.h"
#include "task/workbook_reader.h"
#include "test_dir.h"
#include "views/numeric_cell.h"
#include "views/spreadsheet_export.h"
#include "views/view_text.h"

#include <gtest/gtest.h>

namespace zep {
namespace {

TEST(DerivedMarks, KeepMarksTwoAndThreeAndMarkTheChosenVariantOtherwise) {
    TaskRecord rec;
    test::add_chain(rec, {test::op_of({{1, 1}, {2, 2}}), test::op_of({{1, 1}, {2, 2}}),
                          test::op_of({{1, 1}, {2, 2}}), test::op_of({{1, 1}, {2, 2}})});
    test::prepare(rec, 0);
    rec.marksPresent = 1;
    rec.chains[0].operations[0].mark = {0, 3}; // executed
    rec.chains[0].operations[1].mark = {1, 2}; // under execution
    rec.chains[0].operations[2].mark = {0, 1}; // chosen before: chosen anew
    const std::vector<std::vector<VariantMark>> marks = derived_marks(rec, {{2, 1, 2, 0}});
    EXPECT_EQ(marks[0], (std::vector<VariantMark>{{0, 3}, {1, 2}, {1, 1}, {}}));
}

// Row 14 of the parameter sheet is what the import reads there.
TEST(TaskWorkbook, RowFourteenIsTheImportsRow) {
    const ShellTables shell = testing::naming_shell();
    TaskRecord nestedResources;
    test::add_chain(nestedResources, {test::op_of({{1, 1, 1}}), test::op_of({{1, 1, 1}})});
    test::add_nested(nestedResources, {test::op_of({{1, 1, 1}})}, 1, 1, 2);
    nestedResources.header.hasUnavailableResources = 1;
    nestedResources.header.resourceCategoryCount = 1;
    nestedResources.header.criticalConversionMode = 2;
    nestedResources.resourceIntervals = {{{0, kUnboundedFinish, 0, kUnboundedFinishTacts}}};
    test::prepare(nestedResources, 1);
    ExportWorkbook book = task_workbook(nestedResources, task_view(nestedResources, shell, ','), shell, ',');
    EXPECT_EQ(book.sheets[0].cells[13][1], "2"); // the critical conversion mode
    EXPECT_EQ(book.sheets[0].cells[14][1], "1"); // the number of thresholds

    TaskRecord oneChainTime;
    test::add_chain(oneChainTime, {test::op_of({{1, 1}})});
    oneChainTime.header.minimisedParam = 1;
    test::prepare(oneChainTime, 0);
    const TaskViewContent view = task_view(oneChainTime, shell, ',');
    EXPECT_EQ(view.taskRows[13].key, shell.text(356)); // the view shows the one-path flag here
    book = task_workbook(oneChainTime, view, shell, ',');
    EXPECT_EQ(book.sheets[0].cells[13][0], shell.text(472));
    EXPECT_EQ(book.sheets[0].cells[13][1], "1");
}

TEST(NumericCell, ANumberInTheSeparatorIsANumberWithItsDecimalsAndNothingElseIs) {
    struct Case {
        const char* text;
        char separator;
        std::optional<double> value;
        int decimals;
    } cases[] = {
        {"10500,00", ',', 10500, 2},
        {"0,5", ',', 0.5, 1},
        {"-3", ',', -3, 0},
        {"0", ',', 0, 0},
        {"190000", '.', 190000, 0},
        {"4.25", '.', 4.25, 2},
        {"4.25", ',', {}, 0},
        {"007", ',', {}, 0},
        {"1e5", '.', {}, 0},
        {"1 000", ',', {}, 0},
        {"", ',', {}, 0},
        {"----", ',', {}, 0},
        {",5", ',', {}, 0},
        {"5,", ',', {}, 0},
        {"1234567890123456", '.', {}, 0},
        {"0.000000000000001", '.', 1e-15, 15},
        {"  1", ',', {}, 0},
        {"1,0/3,5", ',', {}, 0},
    };
    for (const Case& c : cases) {
        const std::optional<NumericCell> n = numeric_cell(c.text, c.separator);
        ASSERT_EQ(n.has_value(), c.value.has_value()) << c.text;
        if (n) {
            EXPECT_EQ(n->value, *c.value) << c.text;
            EXPECT_EQ(n->decimals, c.decimals) << c.text;
        }
    }
}

ShellTables export_shell() {
    ShellTables shell = testing::naming_shell("T", 800);
    shell.texts[780] = "Parameters";
    shell.texts[782] = "Chains: of [the] task"; // characters a sheet name cannot hold
    shell.texts[785] = "Solution, variant";
    return shell;
}

// A time-minimised task of two chains: the second-level mode.
TaskRecord second_level_task() {
    TaskRecord rec;
    test::add_chain(rec, {test::op_of({{1, 5}, {2, 3}})});
    test::add_chain(rec, {test::op_of({{4, 1}})});
    rec.header.minimisedParam = 1;
    test::prepare(rec, 0);
    rec.header.secondLevelIterations = 10;
    rec.header.iterationReductionCoef = 2;
    rec.header.costThreshold = 190000;
    rec.thresholds = {30, 65};
    return rec;
}

std::map<std::string, std::string> written_parts(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = read_whole_file(path);
    std::vector<ZipPart> parts;
    EXPECT_FALSE(measure_zip_workbook(bytes, &parts));
    std::map<std::string, std::string> out;
    for (ZipPart& p : parts)
        out[p.name] = std::move(p.bytes);
    return out;
}

TEST(TaskWorkbook, TheSecondLevelRowsFollowTheOnePathFlagAndImportAgain) {
    const ShellTables shell = export_shell();
    const TaskRecord rec = second_level_task();
    const ExportWorkbook book = task_workbook(rec, task_view(rec, shell, ','), shell, ',');
    const auto& rows = book.sheets[0].cells;
    ASSERT_GE(rows.size(), 20u);
    EXPECT_EQ(rows[13], (std::vector<std::string>{shell.text(356), "0"}));
    EXPECT_EQ(rows[14][1], "10");
    EXPECT_EQ(rows[15][1], "2");
    EXPECT_EQ(rows[17][1], "190000");
    std::vector<std::vector<std::vector<std::string>>> sheets;
    for (const ExportSheet& s : book.sheets)
        sheets.push_back(s.cells);
    const TaskRecord again = read_task_workbook(CellTextWorkbook(sheets), "", "", ',');
    EXPECT_EQ(again.header.costThreshold, 190000);
    EXPECT_EQ(again.header.secondLevelIterations, 10);
    EXPECT_EQ(again.header.iterationReductionCoef, 2);
    EXPECT_EQ(again.thresholds, (std::vector<int>{30, 65}));
}

TEST(TaskWorkbook, NumbersAreNumbersTextsStayTextsSheetsAreNamedAndHeadingsFrozen) {
    const ShellTables shell = export_shell();
    TaskRecord rec = second_level_task();
    rec.header.taskName = "1,50"; // the user's words, however they read
    rec.chains[0].name = "2024";
    rec.chains[0].operations[0].variants[1].essence = "0,10";
    rec.chains[0].operations[0].variants[1].time = 2.5;
    test::TempDir dir;
    const auto path = dir / "task.xlsx";
    write_workbook(path, task_workbook(rec, task_view(rec, shell, ','), shell, ','));

    const auto read = open_workbook(path, ',');
    using Kind = WorkbookCell::Kind;
    struct Case {
        int sheet, row, column;
        Kind kind;
        const char* text;
    } cases[] = {
        {0, 1, 1, Kind::Text, "1,50"},   {0, 3, 1, Kind::Number, "2"},   {0, 17, 1, Kind::Number, "190000"},
        {0, 0, 1, Kind::Text, "TST001"}, {1, 1, 1, Kind::Text, "2024"},  {1, 1, 2, Kind::Number, "1"},
        {3, 2, 4, Kind::Text, "0,10"},   {3, 2, 5, Kind::Number, "2,5"}, {3, 2, 6, Kind::Number, "3"},
        {3, 4, 0, Kind::Number, "2"},    {3, 3, 0, Kind::Empty, ""},
    };
    for (const Case& c : cases) {
        const WorkbookCell cell = read->cell(c.sheet, c.row, c.column);
        EXPECT_EQ(cell.kind, c.kind) << c.sheet << " " << cell_name(c.row, c.column);
        EXPECT_EQ(cell.text, c.text) << c.sheet << " " << cell_name(c.row, c.column);
    }

    const auto parts = written_parts(path);
    const std::string& workbook = parts.at("xl/workbook.xml");
    for (const char* name :
         {"name=\"Parameters\"", "name=\"Chains  of  the  task\"", "name=\"T783\"", "name=\"T784\""})
        EXPECT_NE(workbook.find(name), std::string::npos) << name << " in " << workbook;
    for (int sheet = 1; sheet <= 4; ++sheet) {
        const std::string& xml = parts.at("xl/worksheets/sheet" + std::to_string(sheet) + ".xml");
        EXPECT_NE(xml.find("<pane ySplit=\"1\""), std::string::npos) << sheet;
        EXPECT_NE(xml.find("state=\"frozen\""), std::string::npos) << sheet;
        EXPECT_NE(xml.find("<cols>"), std::string::npos) << sheet;
    }
    // A number is shown with the text's decimals: "2,5" with one.
    EXPECT_NE(parts.at("xl/styles.xml").find("formatCode=\"0.0\""), std::string::npos);
}

TEST(SolutionWorkbook, IsNamedByTheVariantAndWritesTheViewsNumbersAsNumbers) {
    const ShellTables shell = export_shell();
    SolutionViewContent view;
    view.taskRows = {{"code", "TST001"}, {"cost", "10500,00"}};
    view.columnLabels = std::vector<std::string>(kSolutionGridColumns, "label");
    GridRow row{GridRowKind::Operation, 1, 1, std::vector<std::string>(kSolutionGridColumns)};
    row.cells[1] = "12,50";
    row.cells[9] = "1,0/3,5";
    row.cells[11] = "48000,00";
    view.grid = {row};
    test::TempDir dir;
    const auto path = dir / "solution.xlsx";
    write_workbook(path, solution_workbook(view, 3, shell, ','));
    const auto read = open_workbook(path, ',');
    EXPECT_EQ(read->cell(0, 1, 1).kind, WorkbookCell::Kind::Number);
    EXPECT_EQ(read->cell(0, 1, 1).text, "10500");
    EXPECT_EQ(read->cell(0, 2, 0).kind, WorkbookCell::Kind::Text); // the rule of slashes
    EXPECT_EQ(read->cell(0, 4, 1).kind, WorkbookCell::Kind::Text); // the chain's name
    EXPECT_EQ(read->cell(0, 4, 9).kind, WorkbookCell::Kind::Text);
    EXPECT_EQ(read->cell(0, 4, 11).kind, WorkbookCell::Kind::Number);
    const auto parts = written_parts(path);
    EXPECT_NE(parts.at("xl/workbook.xml").find("name=\"Solution, variant 3\""), std::string::npos);
    // Two decimals, as the view shows them.
    EXPECT_NE(parts.at("xl/styles.xml").find("formatCode=\"0.00\""), std::string::npos);
}

} // namespace
} // namespace zep

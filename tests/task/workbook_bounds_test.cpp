// Hostile workbooks, built here member by member: what they would unpack to is measured and refused
// before a reader sees them; the cells orcus does not give as shown (inline strings, formulas' cached
// values, dates) are read from the sheets' XML.
#include "common/atomic_file.h"
#include "task/workbook_bounds.h"
#include "task/workbook_reader.h"
#include "task/xlsx_cells.h"
#include "test_dir.h"
#include "zip_writer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zep {
namespace {

std::string repeated(std::string_view piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        s += piece;
    return s;
}

const std::string kOneCell = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>";

std::vector<test::ZipEntry> with_member(std::vector<test::ZipEntry> entries, test::ZipEntry changed) {
    for (auto& e : entries)
        if (e.name == changed.name)
            e = changed;
    return entries;
}

TEST(WorkbookBounds, RefusesWhatWouldUnpackPastTheBoundsAndTakesAGoodWorkbook) {
    using Kind = WorkbookExcess::Kind;
    const auto good = test::xlsx_entries(kOneCell, "<si><t>a</t></si>");
    const std::string manyStrings = repeated("<si><t/></si>", kMaxWorkbookStrings + 1);
    const std::string manyCells =
        "<row r=\"1\">" + repeated("<c r=\"A1\"><v>1</v></c>", kMaxWorkbookCells + 1) + "</row>";
    const std::string blanks(kMaxWorkbookPartBytes + 1, ' ');
    struct Case {
        const char* what;
        std::vector<test::ZipEntry> entries;
        std::optional<Kind> refused;
        std::string part;
    } cases[] = {
        {"a good workbook", good, std::nullopt, ""},
        {"empty shared strings past the count",
         with_member(good, {"xl/sharedStrings.xml", "<sst>" + manyStrings + "</sst>"}), Kind::TooManyStrings,
         "xl/sharedStrings.xml"},
        {"blanks past a part's size", with_member(good, {"xl/worksheets/sheet1.xml", blanks}),
         Kind::PartTooLarge, "xl/worksheets/sheet1.xml"},
        {"blanks under a size that lies", with_member(good, {"xl/worksheets/sheet1.xml", blanks, 1000}),
         Kind::PartTooLarge, "xl/worksheets/sheet1.xml"},
        {"a size declared past the bound", with_member(good, {"xl/styles.xml", "<styleSheet/>", 0xFFFFFFFF}),
         Kind::PartTooLarge, "xl/styles.xml"},
        {"cells past the count", with_member(good, {"xl/worksheets/sheet1.xml", manyCells}),
         Kind::TooManyCells, "xl/worksheets/sheet1.xml"},
        {"an .ods row of values repeated past the count",
         {{"content.xml",
           "<table:table-row table:number-rows-repeated=\"100000\"><table:table-cell "
           "office:value-type=\"float\" office:value=\"1\" table:number-columns-repeated=\"100\"/>"
           "</table:table-row>"}},
         Kind::TooManyCells,
         "content.xml"},
        {"an .ods of empty repeated rows",
         {{"content.xml", "<table:table-row table:number-rows-repeated=\"1048576\">"
                          "<table:table-cell/></table:table-row>"}},
         std::nullopt,
         ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> zip = test::zip_of(c.entries);
        const std::optional<WorkbookExcess> excess = measure_zip_workbook(zip);
        ASSERT_EQ(excess.has_value(), c.refused.has_value()) << c.what;
        if (excess) {
            EXPECT_EQ(excess->kind, *c.refused) << c.what;
            EXPECT_EQ(excess->part, c.part) << c.what;
        }
    }
}

TEST(WorkbookBounds, ADamagedZipIsDamagedNotAnExcess) {
    std::vector<std::uint8_t> zip = test::zip_of(test::xlsx_entries(kOneCell, "<si><t>a</t></si>"));
    EXPECT_FALSE(measure_zip_workbook(zip));
    std::vector<std::uint8_t> cut(zip.begin(), zip.begin() + static_cast<std::ptrdiff_t>(zip.size() / 2));
    ASSERT_TRUE(measure_zip_workbook(cut));
    EXPECT_EQ(measure_zip_workbook(cut)->kind, WorkbookExcess::Kind::Damaged);
    zip[60] ^= 0xFF; // inside the first member's packed bytes
    const auto damaged = measure_zip_workbook(zip);
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->kind, WorkbookExcess::Kind::Damaged);
}

void write(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(WorkbookBounds, OpeningAHostileWorkbookThrowsTooLargeNamingThePart) {
    test::TempDir dir;
    const auto path = dir / "strings.xlsx";
    write(path, test::zip_of(test::xlsx_entries(kOneCell, repeated("<si><t/></si>", 700000))));
    try {
        open_workbook(path, ',');
        ADD_FAILURE() << "read";
    } catch (const WorkbookError& e) {
        EXPECT_EQ(e.kind, WorkbookError::Kind::TooLarge);
        EXPECT_EQ(e.part, "xl/sharedStrings.xml");
        EXPECT_EQ(e.file, path);
    }
}

TEST(XlsxCells, InlineStringsCachedFormulaValuesAndDatesReadAsTheyShow) {
    test::TempDir dir;
    const std::string styles =
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/></numFmts>"
        "<cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
        "</cellXfs>";
    const std::string sheet =
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Dig &amp; fill</t></is></c>"
        "<c r=\"B1\" t=\"inlineStr\"><is><r><t>12</t></r><r><t>,5</t></r></is></c></row>"
        "<row r=\"2\"><c r=\"A2\"><f>UNKNOWNFUNCTION(1)</f><v>7.5</v></c><c r=\"B2\" "
        "t=\"str\"><f>\"a\"&amp;\"b\"</f>"
        "<v>ab</v></c><c r=\"C2\" t=\"b\"><f>TRUE()</f><v>1</v></c></row>"
        "<row r=\"3\"><c r=\"A3\" s=\"1\"><v>45352</v></c><c r=\"B3\" s=\"2\"><v>45352.5</v></c>"
        "<c r=\"C3\"><v>-5</v></c></row>";
    const auto path = dir / "cells.xlsx";
    write(path, test::zip_of(test::xlsx_entries(sheet, "", styles)));
    const auto book = open_workbook(path, ',');
    using Kind = WorkbookCell::Kind;
    struct Case {
        int row, column;
        Kind kind;
        std::string text;
    } cases[] = {
        {0, 0, Kind::Text, "Dig & fill"},
        {0, 1, Kind::Text, "12,5"},
        {1, 0, Kind::Number, "7,5"},
        {1, 1, Kind::Text, "ab"},
        {1, 2, Kind::Boolean, "TRUE"},
        {2, 0, Kind::Date, "2024-03-01"},
        {2, 1, Kind::Date, "2024-03-01 12:00"},
        {2, 2, Kind::Number, "-5"},
        {5, 5, Kind::Empty, ""},
    };
    for (const Case& c : cases) {
        const WorkbookCell cell = book->cell(0, c.row, c.column);
        EXPECT_EQ(cell.kind, c.kind) << cell_name(c.row, c.column);
        EXPECT_EQ(cell.text, c.text) << cell_name(c.row, c.column);
    }
}

TEST(XlsxCells, DayNumbersAsDates) {
    EXPECT_EQ(spreadsheet_date_text(1), "1900-01-01");
    EXPECT_EQ(spreadsheet_date_text(59), "1900-02-28");
    EXPECT_EQ(spreadsheet_date_text(61), "1900-03-01");
    EXPECT_EQ(spreadsheet_date_text(25569), "1970-01-01");
    EXPECT_EQ(spreadsheet_date_text(45352.25), "2024-03-01 06:00");
}

} // namespace
} // namespace zep

// The workbook formats of open_workbook, built into libzep_workbook_reader.so (workbook_reader_library.h):
// .xlsx and .ods through orcus, .xls through FreeXL, each measured first (task/workbook_bounds.h).
#include "task/workbook_reader_library.h"

#include "common/number_text.h"
#include "task/xlsx_cells.h"

#include <freexl.h>
#include <orcus/format_detection.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>

#include <ixion/address.hpp>
#include <ixion/cell_access.hpp>
#include <ixion/model_context.hpp>

#include <cstring>

namespace zep {
namespace {

// .xlsx and .ods through orcus' own spreadsheet document; for an .xlsx, the cells orcus does not give
// as they show (task/xlsx_cells.h) from the sheets' XML.
class OrcusWorkbook : public WorkbookReader {
public:
    OrcusWorkbook(const std::filesystem::path& path, std::string_view bytes, orcus::format_t format,
                  CellOverlay overlay, char separator)
        // The largest sheet of an .xlsx workbook (rows, columns), so that every workbook fits.
        : doc_(orcus::spreadsheet::range_size_t{kRows, kColumns}), overlay_(std::move(overlay)), path_(path),
          separator_(separator) {
        orcus::spreadsheet::import_factory factory(doc_);
        // A formula orcus cannot parse (a function it does not know) is no reason to refuse the
        // workbook: the cell keeps the value it last showed (the overlay) or shows an error.
        factory.set_formula_error_policy(orcus::spreadsheet::formula_error_policy_t::skip);
        if (format == orcus::format_t::xlsx) {
            orcus::orcus_xlsx filter(&factory);
            filter.read_stream(bytes);
        } else {
            orcus::orcus_ods filter(&factory);
            filter.read_stream(bytes);
        }
        // An .xlsx formula's cell shows the value it last showed (the overlay); an .ods one's is
        // computed here.
        if (format == orcus::format_t::ods)
            doc_.recalc_formula_cells();
    }

    int sheet_count() const override { return static_cast<int>(doc_.get_sheet_count()); }

    WorkbookCell cell(int sheet, int row, int column) const override {
        if (sheet < 0 || sheet >= sheet_count() || row < 0 || column < 0 || row >= kRows ||
            column >= kColumns)
            return {};
        if (auto it = overlay_.find({sheet, row, column}); it != overlay_.end())
            return it->second;
        try {
            return orcus_cell(sheet, row, column);
        } catch (const std::exception& e) {
            throw WorkbookError(WorkbookError::Kind::Damaged, path_, e.what(), {}, std::nullopt,
                                {sheet, row, column});
        }
    }

private:
    static constexpr int kRows = 1048576, kColumns = 16384;

    WorkbookCell orcus_cell(int sheet, int row, int column) const {
        const ixion::model_context& cx = doc_.get_model_context();
        ixion::cell_access cell = cx.get_cell_access(ixion::abs_address_t(sheet, row, column));
        using Kind = WorkbookCell::Kind;
        switch (cell.get_value_type()) {
        case ixion::cell_value_t::string:
            return {Kind::Text, std::string(cell.get_string_value())};
        case ixion::cell_value_t::numeric:
            return {Kind::Number, format_shortest(cell.get_numeric_value(), separator_)};
        case ixion::cell_value_t::boolean:
            return {Kind::Boolean, cell.get_boolean_value() ? "TRUE" : "FALSE"};
        case ixion::cell_value_t::error:
            return {Kind::Error, "#ERROR"};
        default:
            return {};
        }
    }

    orcus::spreadsheet::document doc_;
    CellOverlay overlay_;
    std::filesystem::path path_;
    char separator_;
};

// Legacy .xls (BIFF) through FreeXL. FreeXL reads one active worksheet at a time.
class FreexlWorkbook : public WorkbookReader {
public:
    FreexlWorkbook(const std::filesystem::path& path, char separator) : separator_(separator) {
        if (freexl_open(path.string().c_str(), &handle_) != FREEXL_OK || !handle_)
            throw WorkbookError(WorkbookError::Kind::NotAWorkbook, path);
        unsigned int count = 0;
        if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
            freexl_close(handle_);
            throw WorkbookError(WorkbookError::Kind::Damaged, path, "its sheets cannot be listed");
        }
        sheets_ = static_cast<int>(count);
    }
    ~FreexlWorkbook() override { freexl_close(handle_); }
    FreexlWorkbook(const FreexlWorkbook&) = delete;
    FreexlWorkbook& operator=(const FreexlWorkbook&) = delete;

    int sheet_count() const override { return sheets_; }

    WorkbookCell cell(int sheet, int row, int column) const override {
        if (sheet < 0 || sheet >= sheets_ || row < 0 || column < 0 || !select(sheet))
            return {};
        if (static_cast<unsigned>(row) >= rows_ || static_cast<unsigned>(column) >= columns_)
            return {};
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle_, static_cast<unsigned>(row), static_cast<unsigned short>(column),
                                  &v) != FREEXL_OK)
            return {};
        using Kind = WorkbookCell::Kind;
        const auto text = [&] {
            return v.value.text_value ? std::string(v.value.text_value) : std::string();
        };
        switch (v.type) {
        case FREEXL_CELL_INT:
            return {Kind::Number, std::to_string(v.value.int_value)};
        case FREEXL_CELL_DOUBLE:
            return {Kind::Number, format_shortest(v.value.double_value, separator_)};
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return {Kind::Text, text()};
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return {Kind::Date, text()};
        default:
            return {};
        }
    }

private:
    bool select(int sheet) const {
        if (sheet == active_)
            return true;
        if (freexl_select_active_worksheet(handle_, static_cast<unsigned short>(sheet)) != FREEXL_OK)
            return false;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(handle_, &rows_, &columns) != FREEXL_OK)
            return false;
        columns_ = columns;
        active_ = sheet;
        return true;
    }

    const void* handle_ = nullptr;
    int sheets_ = 0;
    char separator_;
    mutable int active_ = -1;
    mutable unsigned int rows_ = 0;
    mutable unsigned int columns_ = 0;
};

bool is_compound_file(const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    return bytes.size() >= sizeof signature && std::memcmp(bytes.data(), signature, sizeof signature) == 0;
}

std::unique_ptr<WorkbookReader> open_workbook_of(const std::filesystem::path& path,
                                                 const std::vector<std::uint8_t>& bytes, char separator) {
    if (is_compound_file(bytes)) {
        if (bytes.size() > kMaxWorkbookBytes)
            throw WorkbookError(
                WorkbookError::Kind::TooLarge, path, {}, {},
                WorkbookExcess{WorkbookExcess::Kind::WorkbookTooLarge, {}, bytes.size(), kMaxWorkbookBytes});
        return std::make_unique<FreexlWorkbook>(path, separator);
    }
    const orcus::format_t format = orcus::detect(bytes.data(), bytes.size());
    if (format != orcus::format_t::xlsx && format != orcus::format_t::ods)
        throw WorkbookError(WorkbookError::Kind::NotAWorkbook, path);
    std::vector<ZipPart> parts;
    if (const std::optional<WorkbookExcess> excess = measure_zip_workbook(bytes, &parts)) {
        if (excess->kind == WorkbookExcess::Kind::Damaged)
            throw WorkbookError(WorkbookError::Kind::Damaged, path, "the zip does not unpack", excess->part);
        throw WorkbookError(WorkbookError::Kind::TooLarge, path, {}, excess->part, excess);
    }
    CellOverlay overlay =
        format == orcus::format_t::xlsx ? read_xlsx_overlay(parts, separator) : CellOverlay{};
    parts.clear();
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return std::make_unique<OrcusWorkbook>(path, view, format, std::move(overlay), separator);
}

} // namespace

extern "C" const WorkbookReaderLibrary zep_workbook_reader_library{&open_workbook_of};

} // namespace zep

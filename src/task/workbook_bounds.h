#pragma once
// What a workbook may expand to before it is read. An .xlsx or .ods file is a zip of XML parts; a few
// kilobytes can unpack to gigabytes (millions of empty shared strings, runs of blanks) and a reader that
// builds the whole document would take them all. The import needs only the cells of one task, so each
// part is measured first, in its compressed form and then unpacked up to its bound, and a workbook
// that passes a bound is refused before any reader sees it.
//
// The bounds follow from the task limits (task/task_record.h): the largest sheet the layout reads is the
// variants sheet of kMaxChains × kMaxOperationsPerChain × kMaxVariantsPerOperation rows of at most ten
// cells; the bounds leave room for a workbook a planner has formatted or annotated by hand.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zep {

inline constexpr std::uint64_t kMaxWorkbookPartBytes = 8u << 20; // one unpacked XML part
inline constexpr std::uint64_t kMaxWorkbookBytes = 32u << 20;    // all parts unpacked, or an .xls file
inline constexpr std::uint64_t kMaxWorkbookCells = 100000;       // cells of all sheets
inline constexpr std::uint64_t kMaxWorkbookStrings = 100000;     // shared strings

// Why a workbook is refused before it is read.
struct WorkbookExcess {
    enum class Kind {
        PartTooLarge,     // `part` unpacks to more than `limit` bytes (`found`: declared or reached)
        WorkbookTooLarge, // all parts (or the .xls file) more than `limit` bytes
        TooManyCells,     // more than `limit` cells
        TooManyStrings,   // more than `limit` shared strings
        Damaged,          // the zip's directory or a part does not unpack
    };
    Kind kind{};
    std::string part{};
    std::uint64_t found = 0;
    std::uint64_t limit = 0;
};

// An unpacked part of a zip-based workbook.
struct ZipPart {
    std::string name;
    std::string bytes;
};

// Measures a zip-based workbook (.xlsx, .ods): none when every bound holds. The parts of an .xlsx that
// the reader looks at itself (the workbook, its relations, the styles and the sheets) go to `kept`.
std::optional<WorkbookExcess> measure_zip_workbook(std::span<const std::uint8_t> bytes,
                                                   std::vector<ZipPart>* kept = nullptr);

} // namespace zep

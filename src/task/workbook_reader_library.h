#pragma once
// libzep_workbook_reader.so, the part of the program that links the workbook libraries (orcus and ixion
// for .xlsx and .ods, FreeXL for .xls): opened by open_workbook the first time a workbook is read, so
// that nothing else loads them. The entry point is a table of functions, its layout shared by
// open_workbook and the library.
#include "task/workbook_reader.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zep {

struct WorkbookReaderLibrary {
    // The workbook `path` whose contents are `bytes`, told apart by those contents. Throws WorkbookError.
    std::unique_ptr<WorkbookReader> (*open)(const std::filesystem::path& path,
                                            const std::vector<std::uint8_t>& bytes, char separator);
};

inline constexpr const char* kWorkbookReaderFile = "libzep_workbook_reader.so";
inline constexpr const char* kWorkbookReaderEntry = "zep_workbook_reader_library";

} // namespace zep

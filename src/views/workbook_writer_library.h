#pragma once
// libzep_workbook_writer.so, the part of the program that links libxlsxwriter: opened by write_workbook
// the first time a workbook is written, so that nothing else loads it. The entry point is a table of
// functions, its layout shared by write_workbook and the library.
#include "views/spreadsheet_export.h"

#include <filesystem>

namespace zep {

struct WorkbookWriterLibrary {
    // write_workbook's writing: throws ExportError, the file then left as it was.
    void (*write)(const std::filesystem::path& path, const ExportWorkbook& book);
};

inline constexpr const char* kWorkbookWriterFile = "libzep_workbook_writer.so";
inline constexpr const char* kWorkbookWriterEntry = "zep_workbook_writer_library";

} // namespace zep

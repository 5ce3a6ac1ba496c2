#pragma once
// The outputs a user asks for (a printout, an exported workbook): written whole or not at all. A file
// target gets its bytes through a temporary neighbour renamed over it when complete (common/atomic_file.h);
// a target that is not a file but exists (a device such as /dev/stdout) is written straight, every write
// checked. A directory target, a full disk or a folder that cannot be written throws FileAccessError with
// the file and the reason.
#include <cstdint>
#include <filesystem>
#include <span>

namespace zep {

void write_output_atomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace zep

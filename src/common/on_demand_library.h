#pragma once
// The parts of the program that bring large libraries with them (the MIP solver, the workbook readers
// and writers) are shared libraries of their own, opened when a computation first needs them, so that a
// run that needs none of them starts without loading or relocating them. They live in the program
// folder, beside the executable; a program built elsewhere (a test, a benchmark) finds them through its
// run path.
#include <filesystem>
#include <stdexcept>

namespace zep {

// The folder of the running executable.
std::filesystem::path executable_folder();

// A part of the program that cannot be opened, or that lacks its entry point. The message names the
// library and what the loader said.
class MissingPartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The address of `entry` in the shared library `library` (a file name such as "libzep_mip.so"), opened
// on the first call and kept open to the end of the process. Throws MissingPartError. Safe to call from
// several threads.
const void* on_demand_entry(const char* library, const char* entry);

} // namespace zep

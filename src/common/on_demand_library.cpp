#include "common/on_demand_library.h"

#include <dlfcn.h>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace zep {

fs::path executable_folder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path();
    return exe.parent_path();
}

namespace {

// The program folder's copy first; then the run path, where a program outside that folder finds it.
void* open_part(const char* library) {
    std::error_code ec;
    const fs::path beside = executable_folder() / library;
    if (fs::exists(beside, ec))
        if (void* handle = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL))
            return handle;
    return dlopen(library, RTLD_NOW | RTLD_LOCAL);
}

} // namespace

const void* on_demand_entry(const char* library, const char* entry) {
    // dlopen and dlsym are thread-safe, and a library opened twice is counted, not loaded again.
    void* handle = open_part(library);
    if (!handle)
        throw MissingPartError(std::string("cannot load ") + library + ": " + dlerror());
    void* address = dlsym(handle, entry);
    if (!address)
        throw MissingPartError(std::string(library) + " has no entry point " + entry);
    return address;
}

} // namespace zep

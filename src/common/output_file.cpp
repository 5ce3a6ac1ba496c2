#include "common/output_file.h"

#include "common/atomic_file.h"
#include "common/errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zep {
namespace {

[[noreturn]] void fail(const fs::path& path, int error) {
    throw FileAccessError("Cannot write the file \"" + path.string() + "\": " + std::strerror(error) + ".");
}

// A device or a pipe cannot be replaced by a file: its bytes go to it as they are.
void write_straight(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        fail(path, errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int saved = n < 0 ? errno : ENOSPC;
            ::close(fd);
            fail(path, saved);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0)
        fail(path, errno);
}

} // namespace

void write_output_atomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status))
        fail(path, EISDIR);
    if (fs::exists(status) && !fs::is_regular_file(status))
        write_straight(path, bytes);
    else
        write_file_atomically(path, bytes);
}

} // namespace zep

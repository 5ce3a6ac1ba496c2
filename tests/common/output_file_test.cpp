// An output the user asked for is written whole or refused with the file and the reason.
#include "common/output_file.h"

#include "common/atomic_file.h"
#include "common/errors.h"
#include "file_size_limit.h"
#include "test_dir.h"

#include <gtest/gtest.h>

using namespace zep;

namespace {

std::string refusal_of(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    try {
        write_output_atomically(path, bytes);
    } catch (const FileAccessError& e) {
        return e.what();
    }
    return {};
}

TEST(OutputFile, ReplacesAnOldOutputWholeAndLeavesNothingBeside) {
    test::TempDir dir;
    const auto path = dir / "out.pdf";
    write_output_atomically(path, std::vector<std::uint8_t>(5000, 1));
    write_output_atomically(path, std::vector<std::uint8_t>{2, 3});
    EXPECT_EQ(read_whole_file(path), (std::vector<std::uint8_t>{2, 3}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(OutputFile, RefusesWithTheFileAndTheReason) {
    test::TempDir dir;
    const std::vector<std::uint8_t> bytes(100, 7);
    const struct {
        std::filesystem::path target;
        std::string reason;
    } cases[] = {
        {dir.path(), "Is a directory"},
        {"/dev/full", "No space left on device"},
        {dir / "missing" / "out.xlsx", "No such file or directory"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal_of(c.target, bytes),
                  "Cannot write the file \"" + c.target.string() + "\": " + c.reason + ".");
}

TEST(OutputFile, AFullDiskLeavesTheOldOutputAndNoTemporary) {
    test::TempDir dir;
    const auto path = dir / "out.pdf";
    write_output_atomically(path, std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_TRUE(test::fails_to_write_under_limit(
        4096, [&] { write_output_atomically(path, std::vector<std::uint8_t>(29000, 9)); }));
    EXPECT_EQ(read_whole_file(path), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

} // namespace

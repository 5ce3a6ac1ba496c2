// The shells the build ships: complete, every entry non-empty, and the Russian one read with its extra
// label records.
#include "shell/startup.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// True when a source file of the shell is named for text n ("texts-NNN-MMM.txt"): numbers no file is
// named for are free for texts still to come and stay empty.
bool text_is_given(const std::string& extension, std::size_t n) {
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(ZEP_SOURCE_DIR) / "shells" / extension)) {
        unsigned first = 0, last = 0;
        if (std::sscanf(e.path().filename().string().c_str(), "texts-%u-%u.txt", &first, &last) == 2 &&
            n >= first && n <= last)
            return true;
    }
    return false;
}

} // namespace

TEST(ShippedShells, BothLoadCompleteWithEveryEntryWorded) {
    Workspace ws{ZEP_PROGRAM_DIR};
    auto shells = find_shell_files(ws);
    ASSERT_EQ(shells.size(), 2u);
    for (const auto& ref : shells) {
        ShellLoadResult r = load_program_shell(ref);
        ASSERT_TRUE(r) << startup_refusal_text(r.refusal());
        const ShellTables& t = r.value().tables;
        for (std::size_t i = 0; i < t.texts.size(); ++i)
            EXPECT_EQ(t.texts[i].empty(), !text_is_given(ref.extension, i)) << ref.fileName << " text " << i;
        for (std::size_t i = 0; i < t.labels.size(); ++i)
            EXPECT_FALSE(t.labels[i].empty()) << ref.fileName << " label " << i;
        for (std::size_t j = 0; j < t.lists.size(); ++j)
            for (std::size_t i = 0; i < t.lists[j].size(); ++i)
                EXPECT_FALSE(t.lists[j][i].empty()) << ref.fileName << " list " << j << " item " << i;
        EXPECT_EQ(read_shell_display_name(ref.path).substr(0, 3), ref.extension);
    }
}

TEST(ShippedShells, RussianDefaultsOfTheMainMenu) {
    Workspace ws{ZEP_PROGRAM_DIR};
    auto choice = choose_shell(find_shell_files(ws), std::string("rus"), "");
    ASSERT_TRUE(choice);
    ShellLoadResult r = load_program_shell(*choice);
    ASSERT_TRUE(r) << startup_refusal_text(r.refusal());
    const ShellTables& t = r.value().tables;
    EXPECT_EQ(t.text(502), "Ввод");
    EXPECT_EQ(t.text(54), "Ввод новой задачи");
    EXPECT_EQ(t.text(79), "Выход");
    EXPECT_EQ(t.text(4), "Вывод");
    EXPECT_EQ(t.text(503), "Выполнение оптимизации");
}

// The road of a task entered with "solve at once": the wizard saves and hands it over, the
// optimisation module solves it with the default parameters and takes the solution over.
#include "optimiser/ui/frm_optimiser.h"
#include "window_typist.h"
#include "wizard_window_harness.h"

#include <QTest>

using namespace zep;
using namespace zep::test;

TEST(SolveAtOnce, ATaskEnteredToSolveAtOnceEndsSolvedWithNothingLeftInSolving) {
    WizardWindowHarness h;
    h.main->register_window(WindowKind::Optimiser, [](TfrmMain& m) { return TForm1::open(m); });
    const auto bytes = read_whole_file(fixture("plain.task.json"));
    TaskScript script =
        parse_task_script(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    script.solveAtOnce = true;
    TfrmCreateTask* w = h.open();
    ASSERT_NE(w, nullptr);
    WindowTypist typist(*w, script, ',');
    ASSERT_TRUE(typist.run()) << "stays on step" << step_label(typist.stuckOn) << "\n" << h.warnings();
    const std::string code = *script.code;
    const Workspace& ws = h.main->state().workspace;
    auto solved = [&] {
        const RegisterEntry* e = h.main->state().taskRegister->get().find(code);
        return e && e->status == TaskStatus::Solved;
    };
    for (int i = 0; i < 3000 && !(solved() && h.main->isEnabled()); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(solved()) << h.warnings();
    EXPECT_TRUE(std::filesystem::is_empty(ws.solving()));
    EXPECT_TRUE(std::filesystem::exists(ws.data() / ("zep_" + code + "_out.dat")));
    EXPECT_EQ(read_register(ws.register_file()).find(code)->status, TaskStatus::Solved);
    EXPECT_EQ(h.main->state().immediateSolve, 0);
    EXPECT_TRUE(h.main->isEnabled());
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TForm1*>(top) && top->isVisible()) << "the module closes itself";
    // The user is told, once the task is taken over, where its solution is seen.
    ASSERT_EQ(h.notifier.messages.size(), 1u) << h.warnings();
    EXPECT_EQ(h.notifier.messages[0].kind, Notifier::Kind::Information);
    const std::string note = h.notifier.messages[0].text.toStdString();
    const SessionState& st = h.main->state();
    EXPECT_EQ(note, st.text(743) + " \"" + code + "\". " + st.text(744) + " \xC2\xAB" + st.text(4) +
                        " \xE2\x86\x92 " + st.text(380) + "\xC2\xBB.");
}

// "Later": the task is saved and entered, and a note says how to hand it over.
TEST(SolveAtOnce, ATaskSavedForLaterEndsWithANoteOnHowToHandItOver) {
    WizardWindowHarness h;
    const auto bytes = read_whole_file(fixture("plain.task.json"));
    TaskScript script =
        parse_task_script(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    script.solveAtOnce = false;
    TfrmCreateTask* w = h.open();
    ASSERT_NE(w, nullptr);
    WindowTypist typist(*w, script, ',');
    ASSERT_TRUE(typist.run()) << "stays on step" << step_label(typist.stuckOn) << "\n" << h.warnings();
    const std::string code = *script.code;
    EXPECT_EQ(h.main->state().taskRegister->get().find(code)->status, TaskStatus::Entered);
    ASSERT_EQ(h.notifier.messages.size(), 1u) << h.warnings();
    EXPECT_EQ(h.notifier.messages[0].kind, Notifier::Kind::Information);
    const SessionState& st = h.main->state();
    EXPECT_EQ(h.notifier.messages[0].text.toStdString(), st.text(745) + " \"" + code + "\". " + st.text(746) +
                                                             " \xC2\xAB" + st.text(454) + " \xE2\x86\x92 " +
                                                             st.text(386) + "\xC2\xBB " + st.text(747) +
                                                             " \xC2\xAB" + st.text(80) + "\xC2\xBB.");
    EXPECT_TRUE(h.main->isEnabled());
}

// The pictures of the README's tour (not a test): PROGRAM --out DIR --lang rus|eng takes the shipped
// workspace with its demo tasks (DEMR.. in Russian, DEME.. in English) and saves the wizard with a demo
// task entered up to the table of its variants, the optimisation module solving a demo task, and the
// solution view of a solved demo task with its Gantt chart and time-cost chart into DIR as tour_*.png.
#include "optimiser/ui/frm_optimiser.h"
#include "screenshot_args.h"
#include "shell/user_operations.h"
#include "test_dir.h"
#include "views/ui/frm_view_solution.h"
#include "wizard/ui/window_typist.h"
#include "wizard/ui/wizard_window_harness.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>

using namespace zep;
using namespace zep::test;
namespace fs = std::filesystem;

namespace {

const fs::path kShippedDir = ZEP_SHIPPED_DIR;

void settle() {
    for (int i = 0; i < 5; ++i)
        QTest::qWait(40);
}

// A copy of the shipped workspace with the shell of the pictures only.
Workspace copy_of_shipped(const fs::path& root, const std::string& lang) {
    fs::copy(kShippedDir, root, fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(root / "Shells"))
        if (entry.path().filename() != shell_file_name(lang))
            fs::remove(entry.path());
    return Workspace{root};
}

std::string demo(const std::string& lang, int n) {
    return (lang == "rus" ? "DEMR0" : "DEME0") + std::to_string(n);
}

// The wizard with demo task 3 typed in as a new task (its code changed), at the table of every variant.
void shoot_wizard(const ScreenshotArgs& args) {
    WizardWindowHarness h(args.lang.c_str());
    const auto bytes =
        read_whole_file(fs::path(ZEP_SOURCE_DIR) / "workspace/demos" / (demo(args.lang, 3) + ".task.json"));
    TaskScript script =
        parse_task_script(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    script.code = demo(args.lang, 9);
    TfrmCreateTask* w = h.open();
    WindowTypist typist(*w, script, ',');
    if (!typist.run_to(WizardStep::Review))
        std::cerr << "tour wizard: stays on step" << step_label(typist.stuckOn) << ": " << h.warnings();
    save_shot(w, args.out, "tour_wizard");
}

// The optimisation module having solved demo task 3, handed over first when it waits as entered.
void shoot_optimiser(TfrmMain& main, const ScreenshotArgs& args) {
    const std::string code = demo(args.lang, 3);
    hand_over_input(main.state().workspace, *main.state().taskRegister, code);
    main.register_window(WindowKind::Optimiser, [](TfrmMain& m) { return TForm1::open(m); });
    main.setEnabled(false);
    auto* form = dynamic_cast<TForm1*>(main.open_window(WindowKind::Optimiser));
    if (!form)
        return;
    form->RB2Click();
    form->BNext1Click();
    QTest::keyClicks(control<QLineEdit>(form, "MaskEdit1_3"), QString::fromStdString(code));
    form->BNext2Click();
    form->BNext3Click();
    QSignalSpy finished(form, &TForm1::runFinished);
    form->BStartClick();
    finished.wait(120000);
    save_shot(form, args.out, "tour_optimiser");
    form->close();
}

// The solution view of demo task 1: its table, its Gantt chart and its time-cost chart.
void shoot_solution(TfrmMain& main, const ScreenshotArgs& args) {
    main.register_window(WindowKind::ViewSolution, [](TfrmMain& m) { return TfrmViewSolution::open(m); });
    main.state().currentTaskCode = demo(args.lang, 1);
    auto* view = dynamic_cast<TfrmViewSolution*>(main.open_window(WindowKind::ViewSolution));
    if (!view) {
        std::cerr << "tour: no solution view of " << demo(args.lang, 1) << "\n";
        return;
    }
    view->parentWidget()->showMaximized();
    settle();
    save_shot(&main, args.out, "tour_solution");
    view->pages()->setCurrentIndex(1);
    settle();
    save_shot(&main, args.out, "tour_gantt");
    view->pages()->setCurrentIndex(2);
    settle();
    save_shot(&main, args.out, "tour_time_cost");
    main.mdi_area()->closeAllSubWindows();
}

} // namespace

int main(int argc, char** argv) {
    return run_screenshots(argc, argv, [](const ScreenshotArgs& args) {
        shoot_wizard(args);
        TempDir dir;
        const Workspace ws = copy_of_shipped(dir.path() / "ws", args.lang);
        RecordingNotifier notifier;
        TfrmMain main(ws, notifier);
        main.endProgram = [] {};
        if (!main.start_up())
            return 1;
        main.setGeometry(0, 0, 1280, 800);
        main.show();
        settle();
        shoot_solution(main, args);
        shoot_optimiser(main, args);
        for (const auto& m : notifier.messages)
            std::cerr << "message: " << m.text.toStdString() << "\n";
        return 0;
    });
}

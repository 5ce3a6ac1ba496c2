// Screenshots of the network tab (not a test): PROGRAM --out DIR --lang rus|eng saves the task view's
// and the solution view's network (with a selected operation) of the sample tasks into DIR.
#include "screenshot_args.h"
#include "test_dir.h"
#include "view_workspace.h"
#include "views/ui/frm_view_solution.h"
#include "views/ui/frm_view_task.h"
#include "views/ui/network_view.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <iostream>

using namespace zep;
namespace fs = std::filesystem;

namespace {

void settle_layout(NetworkView* view) {
    for (int i = 0; i < 400 && (view->laying_out() || i < 5); ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

void save(QWidget* w, const QString& out, const QString& name) {
    const QString file = out + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!w->grab().save(file))
        std::cerr << "cannot save " << file.toStdString() << "\n";
}

int take_screenshots(const test::ScreenshotArgs& args) {
    test::TempDir dir;
    Workspace ws = test::make_ui_workspace(dir.path(), "rus");
    const std::string plain = test::enter_and_solve(ws, "plain");
    const std::string decomposed = test::enter_and_solve(ws, "decomposed");
    if (args.lang != "rus") {
        fs::remove(ws.shells() / shell_file_name("rus"));
        fs::copy_file(test::kShipped / "Shells" / shell_file_name(args.lang),
                      ws.shells() / shell_file_name(args.lang));
    }
    RecordingNotifier notifier;
    TfrmMain main(ws, notifier);
    main.endProgram = [] {};
    main.register_window(WindowKind::ViewTask, [](TfrmMain& m) { return TfrmViewTask::open(m); });
    main.register_window(WindowKind::ViewSolution, [](TfrmMain& m) { return TfrmViewSolution::open(m); });
    if (!main.start_up())
        return 1;
    main.setGeometry(0, 0, 1280, 800);
    main.show();
    for (const auto& [code, name] : {std::pair{plain, "plain"}, {decomposed, "decomposed"}}) {
        main.state().currentTaskCode = code;
        if (auto* v = dynamic_cast<TfrmViewSolution*>(main.open_window(WindowKind::ViewSolution))) {
            v->parentWidget()->showMaximized();
            v->pages()->setCurrentWidget(v->network()->parentWidget());
            settle_layout(v->network());
            save(&main, args.out, QStringLiteral("network_solution_%1").arg(QString::fromLatin1(name)));
            v->tab_control()->setCurrentIndex(v->tab_control()->count() - 1);
            settle_layout(v->network());
            v->network()->select_arrow(0);
            v->select_operation(1, 1);
            QApplication::processEvents();
            save(&main, args.out,
                 QStringLiteral("network_solution_%1_last_variant").arg(QString::fromLatin1(name)));
        }
        main.state().currentTaskCode = code;
        if (auto* t = dynamic_cast<TfrmViewTask*>(main.open_window(WindowKind::ViewTask))) {
            t->parentWidget()->showMaximized();
            if (auto* pages = t->findChild<QTabWidget*>(QStringLiteral("TaskPages")))
                pages->setCurrentIndex(1);
            settle_layout(t->network());
            save(&main, args.out, QStringLiteral("network_task_%1").arg(QString::fromLatin1(name)));
        }
        main.mdi_area()->closeAllSubWindows();
        QApplication::processEvents();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return test::run_screenshots(argc, argv, take_screenshots);
}

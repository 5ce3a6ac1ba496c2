// Screenshots of the task entry wizard (not a test): PROGRAM --out DIR --lang rus|eng saves every step of
// four tasks (plain, with unavailable resources, with nested chains in subgraphs, time minimised in the
// second-level mode), the import panel, cells reached by the keyboard with their editors open, the
// refusals and questions with the cell they point at, and the ends of an entry: "later" with its note,
// "at once" with the optimisation module running the task and its note, into DIR.
#include "optimiser/ui/frm_optimiser.h"
#include "screenshot_args.h"
#include "window_typist.h"
#include "wizard/ui/network_preview.h"
#include "wizard_window_harness.h"

using namespace zep;
using namespace zep::test;

namespace {

struct ShotTask {
    const char* name;
    const char* json;
    std::vector<WizardStep> steps;
};

const std::vector<WizardStep> kEveryStep = {
    WizardStep::Code,       WizardStep::General,    WizardStep::Chains,
    WizardStep::Operations, WizardStep::Variants,   WizardStep::Review,
    WizardStep::Rounding,   WizardStep::Thresholds, WizardStep::Summary};

const ShotTask kTasks[] = {
    {"plain", R"({ "code": "SKL001", "name": "Строительство склада готовой продукции", "minimise": "cost",
      "chains": [
        { "name": "Земляные работы и фундамент", "operations": [
            { "name": "Разработка котлована", "variants": [ { "essence": "собственными силами", "time": 5, "cost": 10 },
                                                            { "essence": "подрядчиком", "time": 7, "cost": 8.5 } ] },
            { "name": "Бетонирование", "variants": [ { "essence": "готовый бетон", "time": 3, "cost": 9 } ] } ] },
        { "name": "Инженерные сети", "operations": [
            { "name": "Прокладка кабеля", "variants": [ { "essence": "открыто", "time": 4.5, "cost": 2 } ] } ] } ],
      "tact": 1, "scaling": 1, "thresholds": [9, 10] })",
     kEveryStep},
    {"resources",
     R"({ "code": "RES001", "name": "Ремонт кровли главного корпуса", "minimise": "cost",
      "resources": [ [ [0, 10], [12, null] ], [ [0, 100] ] ],
      "chains": [
        { "name": "Кровля", "operations": [
            { "name": "Демонтаж", "variants": [ { "essence": "кран", "time": 1, "cost": 5, "category": 1 } ] },
            { "name": "Укладка", "variants": [ { "essence": "бригада А", "time": 2, "cost": 5, "category": 2 },
                                               { "essence": "бригада Б", "time": 3, "cost": 4, "category": 1, "noSuspend": true } ] } ] } ],
      "tact": 1, "scaling": 1 })",
     {WizardStep::General, WizardStep::IntervalCounts, WizardStep::Intervals, WizardStep::Chains,
      WizardStep::Variants, WizardStep::Review, WizardStep::Thresholds, WizardStep::Summary}},
    {"nested",
     R"({ "code": "WBDEC1", "name": "Перенос серверной", "minimise": "time",
      "decomposition": { "allowed": 1, "quantSteps": 5, "numbering": "manual" },
      "chains": [
        { "name": "Основная", "operations": [
            { "name": "b1", "variants": [ { "essence": "a", "time": 1, "cost": 5 } ] },
            { "name": "b2", "variants": [ { "essence": "a", "time": 2, "cost": 5 }, { "essence": "b", "time": 4, "cost": 3 } ] },
            { "name": "b3", "variants": [ { "essence": "a", "time": 2, "cost": 6 }, { "essence": "b", "time": 3, "cost": 4 } ] },
            { "name": "b4", "variants": [ { "essence": "a", "time": 1, "cost": 5 } ] } ] },
        { "name": "Обход", "from": [1, 2], "to": [1, 3], "subgraph": 1, "operations": [
            { "name": "i1", "variants": [ { "essence": "a", "time": 3, "cost": 2 }, { "essence": "b", "time": 5, "cost": 1 } ] } ] } ],
      "rounding": "min", "tact": 1, "scaling": 1, "thresholds": [19, 21] })",
     {WizardStep::General, WizardStep::Chains, WizardStep::Rounding, WizardStep::Thresholds,
      WizardStep::Summary}},
    {"second-level",
     R"({ "code": "SECLV1", "name": "Второй уровень", "minimise": "time",
      "chains": [
        { "name": "A", "operations": [ { "name": "a1", "variants": [ { "essence": "x", "time": 2, "cost": 5 }, { "essence": "y", "time": 4, "cost": 3 } ] } ] },
        { "name": "B", "operations": [ { "name": "b1", "variants": [ { "essence": "x", "time": 3, "cost": 4 }, { "essence": "y", "time": 5, "cost": 2 } ] } ] } ],
      "tact": 1, "scaling": 1, "secondLevel": { "costThreshold": 8, "iterations": 10, "reduction": 2 } })",
     {WizardStep::Rounding, WizardStep::Thresholds, WizardStep::Summary}},
};

QString shot_name(const char* task, WizardStep step) {
    return QStringLiteral("TfrmCreateTask-%1-%2-%3")
        .arg(QLatin1String(task))
        .arg(static_cast<int>(step), 2, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(step_label(step)).trimmed().isEmpty()
                 ? QStringLiteral("summary")
                 : QString::fromLatin1(step_label(step)).trimmed());
}

// The script of a task with the units of the shell in use.
TaskScript shot_script(const char* json, const WizardWindowHarness& h) {
    TaskScript script = parse_task_script(json);
    const ShellTables& shell = h.main->state().shell;
    script.costUnit = cost_unit_list(shell)[3];
    script.timeUnit = time_unit_list(shell)[0];
    return script;
}

void shoot_task(const ShotTask& task, const ScreenshotArgs& args) {
    WizardWindowHarness h(args.lang.c_str());
    shoot_messages(h.notifier, args.out, std::string("TfrmCreateTask-") + task.name);
    TaskScript script = shot_script(task.json, h);
    TfrmCreateTask* w = h.open();
    WindowTypist typist(*w, script, ',');
    for (WizardStep step : task.steps) {
        if (!typist.run_to(step)) {
            std::cerr << task.name << ": stays on step" << step_label(typist.stuckOn) << ": " << h.warnings();
            return;
        }
        if (step == WizardStep::Thresholds && !script.thresholds && !script.secondLevel) {
            // The first candidate ticked, as a user would.
            auto* list = control<QListWidget>(w, "clFazu");
            list->setCurrentRow(0);
            QTest::keyClick(list, Qt::Key_Space);
        }
        // The network preview of the chains step and the summary, once drawn.
        for (const NetworkPreview* preview : w->findChildren<NetworkPreview*>())
            if (preview->isVisibleTo(w))
                QTest::qWaitFor([preview] { return preview->settled(); }, 10000);
        save_shot(w, args.out, shot_name(task.name, step).toLatin1().constData());
        if (step != WizardStep::Summary)
            click(w, "btnNext");
    }
}

void shoot_import_panel(const ScreenshotArgs& args) {
    WizardWindowHarness h(args.lang.c_str());
    TfrmCreateTask* w = h.open();
    TaskScript script = parse_task_script(kTasks[0].json);
    script.costUnit = cost_unit_list(h.main->state().shell)[3];
    script.timeUnit = time_unit_list(h.main->state().shell)[0];
    WindowTypist(*w, script, ',').run();
    w = h.open("mnuInNewTaskExportData");
    save_shot(w, args.out, "TfrmCreateTask-import-1-dat");
    click(w, "RB_2");
    w->chooseWorkbook = [] { return QString::fromStdString(fixture("plain.ods").string()); };
    click(w, "Button1");
    save_shot(w, args.out, "TfrmCreateTask-import-2-workbook");
}

// Cells reached by Tab and Enter, typed into at once: the editor is open with the first keys in it.
void shoot_keyboard_cells(const ScreenshotArgs& args) {
    {
        WizardWindowHarness h(args.lang.c_str());
        TfrmCreateTask* w = h.open();
        WindowTypist(*w, shot_script(kTasks[0].json, h), ',').run_to(WizardStep::Operations);
        auto* operations = control<EntryGrid>(w, "StringGrid2");
        operations->setFocus();
        operations->setCurrentCell(0, operations->columnCount() - 1);
        QTest::keyClick(operations, Qt::Key_Tab); // from a row's last cell to the next row's first
        type_text(operations, QStringLiteral("Гидро"));
        save_shot(w, args.out, "TfrmCreateTask-keys-1-tab-to-next-row");
    }
    WizardWindowHarness h(args.lang.c_str());
    TfrmCreateTask* w = h.open();
    WindowTypist(*w, shot_script(kTasks[0].json, h), ',').run_to(WizardStep::Variants);
    auto* variants = control<EntryGrid>(w, "StringGrid");
    variants->setFocus();
    variants->setCurrentCell(0, 1);
    QTest::keyClick(variants, Qt::Key_Return); // Enter keeps the cell and moves on
    QTest::keyClick(variants, Qt::Key_Tab);
    QTest::keyClicks(variants, QStringLiteral("8,5"));
    save_shot(w, args.out, "TfrmCreateTask-keys-2-enter-then-tab");
}

// A number that does not read, named by its row and column with the focus on it; a dominated variant
// offered for deletion.
void shoot_refusals(const ScreenshotArgs& args) {
    WizardWindowHarness h(args.lang.c_str());
    shoot_messages(h.notifier, args.out, "TfrmCreateTask-refusals");
    TaskScript script = shot_script(kTasks[0].json, h);
    TfrmCreateTask* w = h.open();
    WindowTypist typist(*w, script, ',');
    typist.run_to(WizardStep::Variants);
    auto* variants = control<EntryGrid>(w, "StringGrid");
    type_cell(variants, 0, 2, QStringLiteral("4,5д"));
    type_cell(variants, 0, 3, QStringLiteral("2"));
    click(w, "btnNext");
    save_shot(w, args.out, "TfrmCreateTask-refusals-cell-focused");
    type_cell(variants, 0, 2, QStringLiteral("4"));
    QTest::keyClick(variants, Qt::Key_Up, Qt::ShiftModifier); // the first chain's first operation
    type_cell(variants, 1, 3, QStringLiteral("12"));
    click(w, "btnNext"); // its variant 2 is now slower and costlier than variant 1
    save_shot(w, args.out, "TfrmCreateTask-refusals-dominated");
}

// The two ends of an entry: "later" with the note on handing the task over, "at once" with the
// optimisation module seen solving the task and the note on where its solution is viewed.
void shoot_entry_ends(const ScreenshotArgs& args) {
    {
        WizardWindowHarness h(args.lang.c_str());
        shoot_messages(h.notifier, args.out, "TfrmCreateTask-later");
        TaskScript script = shot_script(kTasks[0].json, h);
        script.solveAtOnce = false;
        WindowTypist(*h.open(), script, ',').run();
        QTest::qWait(300); // the note's box
    }
    WizardWindowHarness h(args.lang.c_str());
    h.main->register_window(WindowKind::Optimiser, [](TfrmMain& m) { return TForm1::open(m); });
    bool noted = false;
    h.notifier.onMessage = [&](QWidget* parent, const RecordingNotifier::Message& m) {
        if (!qobject_cast<TForm1*>(parent)) {
            std::cerr << "immediate solve: " << m.text.toStdString() << "\n";
            return;
        }
        save_shot(parent, args.out, "TForm1-immediate-solve-1-solved");
        std::unique_ptr<QMessageBox> box = message_box(parent, m.kind, m.text);
        box->show();
        save_shot(box.get(), args.out, "TForm1-immediate-solve-2-message");
        box->close();
        noted = true;
    };
    TaskScript script = shot_script(kTasks[0].json, h);
    script.code = "SKL002";
    script.solveAtOnce = true;
    WindowTypist(*h.open(), script, ',').run();
    for (int i = 0; i < 3000 && !noted; ++i)
        QTest::qWait(10);
    if (!noted)
        std::cerr << "the immediate solve said nothing: " << h.warnings();
}

} // namespace

int main(int argc, char** argv) {
    return run_screenshots(argc, argv, [](const ScreenshotArgs& args) {
        for (const ShotTask& task : kTasks)
            shoot_task(task, args);
        shoot_import_panel(args);
        shoot_keyboard_cells(args);
        shoot_refusals(args);
        shoot_entry_ends(args);
        return 0;
    });
}

// Where the wizard's words point: a refused cell is named by its row and column and gets the focus, a
// dominated variant is offered for deletion, the captions give the limits the checks apply in the
// user's decimal separator, and the window fits a small screen with its buttons in view.
#include "window_typist.h"
#include "wizard_window_harness.h"

#include "task/task_record.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace zep;
using namespace zep::test;

namespace {

// Two chains; the first operation's second variant ("hired") is slower and costlier than its first.
const char* kDominated =
    R"({ "code": "DOMIN1", "name": "Dominated", "minimise": "cost", "costUnit": "рубли", "timeUnit": "дни",
  "chains": [
    { "name": "Main", "operations": [
        { "name": "Dig", "variants": [ { "essence": "own", "time": 5, "cost": 10 }, { "essence": "hired", "time": 7, "cost": 12 } ] },
        { "name": "Build", "variants": [ { "essence": "fast", "time": 3, "cost": 9 } ] } ] },
    { "name": "Side", "operations": [
        { "name": "Paint", "variants": [ { "essence": "a", "time": 4, "cost": 2 } ] } ] } ],
  "tact": 1, "scaling": 1, "thresholds": [9, 10] })";

TfrmCreateTask* typed_up_to(WizardWindowHarness& h, WizardStep step, const TaskScript& script, char sep) {
    TfrmCreateTask* w = h.open();
    EXPECT_NE(w, nullptr);
    WindowTypist typist(*w, script, sep);
    EXPECT_TRUE(typist.run_to(step)) << h.warnings();
    return w;
}

// The label of the window whose text begins with `head`.
QLabel* label_beginning(QWidget* w, const std::string& head) {
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->text().startsWith(q(head)))
            return l;
    return nullptr;
}

} // namespace

TEST(WizardPlaces, ABadNumberCellIsNamedByRowAndColumnAndGetsTheFocus) {
    WizardWindowHarness h;
    const TaskScript script = parse_task_script(kDominated);
    TfrmCreateTask* w = typed_up_to(h, WizardStep::Variants, script, ',');
    auto* grid = control<EntryGrid>(w, "StringGrid");
    type_cell(grid, 0, 2, QStringLiteral("4x"));
    type_cell(grid, 0, 3, QStringLiteral("3")); // the cost typed last: the focus leaves it for the time
    click(w, "btnNext");
    ASSERT_EQ(h.notifier.messages.size(), 1u) << h.warnings();
    const std::string warning = h.notifier.messages[0].text.toStdString();
    const SessionState& st = h.main->state();
    EXPECT_NE(warning.find(" (" + st.text(748) + " 1, " + st.text(749) + " \""), std::string::npos)
        << warning;
    EXPECT_NE(warning.find(st.text(64)), std::string::npos) << warning;
    EXPECT_EQ(w->model().current_step(), WizardStep::Variants);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 2);
}

TEST(WizardPlaces, ADominatedVariantIsOfferedForDeletion) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "deleted" : "kept");
        WizardWindowHarness h;
        h.notifier.answer = yes;
        const TaskScript script = parse_task_script(kDominated);
        TfrmCreateTask* w = typed_up_to(h, WizardStep::Variants, script, ',');
        click(w, "btnNext");
        // Declined, the step says how else the variant can go (the refusal of a step without a window).
        ASSERT_EQ(h.notifier.messages.size(), yes ? 1u : 2u) << h.warnings();
        EXPECT_EQ(h.notifier.messages[0].kind, Notifier::Kind::Question);
        const std::string question = h.notifier.messages[0].text.toStdString();
        EXPECT_NE(question.find(h.main->state().text(750) + " 2?"), std::string::npos) << question;
        // The step stays on the operation with the dominated variant.
        EXPECT_EQ(w->model().current_step(), WizardStep::Variants);
        auto* grid = control<EntryGrid>(w, "StringGrid");
        const OperationRec& dig = w->model().record().chains[0].operations[0];
        EXPECT_EQ(dig.variantCount, yes ? 1 : 2);
        EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("own"));
        if (yes) {
            click(w, "btnNext");
            EXPECT_EQ(w->model().current_step(), WizardStep::Review) << h.warnings();
        } else {
            EXPECT_EQ(grid->currentRow(), 1);
        }
    }
}

// The captions give the limits the checks apply, with the separator the user types.
TEST(WizardPlaces, CaptionsGiveTheCheckedLimitsInTheUsersSeparator) {
    WizardWindowHarness h("eng");
    h.main->state().decimalSeparator = '.';
    std::string plain = kDominated; // "hired" made cheaper: nothing dominated
    plain.replace(plain.find("\"cost\": 12"), 11, "\"cost\": 8");
    TaskScript script = parse_task_script(plain);
    script.costUnit = cost_unit_list(h.main->state().shell)[0];
    script.timeUnit = time_unit_list(h.main->state().shell)[0];
    TfrmCreateTask* w = h.open();
    ASSERT_NE(w, nullptr);
    WindowTypist typist(*w, script, '.');
    ASSERT_TRUE(typist.run_to(WizardStep::General)) << h.warnings();
    const SessionState& st = h.main->state();
    QLabel* chains = label_beginning(w, st.text(48));
    ASSERT_NE(chains, nullptr);
    EXPECT_TRUE(chains->text().endsWith(QStringLiteral(" (<=%1):").arg(kMaxChains)))
        << chains->text().toStdString();
    ASSERT_TRUE(typist.run_to(WizardStep::Rounding)) << h.warnings();
    for (QLabel* l : w->findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(QStringLiteral("0,01"))) << l->text().toStdString();
    QString tact; // the discretisation tact's caption, wrapped or not
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->objectName() == QStringLiteral("Label30"))
            tact = l->text().simplified();
    EXPECT_TRUE(tact.endsWith(QStringLiteral("(>=0.01):"))) << tact.toStdString();
}

// On a small screen the window keeps within it, each step scrolling what it cannot show.
TEST(WizardPlaces, TheWindowFitsASmallScreenWithItsButtonsInView) {
    WizardWindowHarness h;
    TfrmCreateTask* w = h.open();
    ASSERT_NE(w, nullptr);
    const QSize screen = w->screen()->availableGeometry().size();
    EXPECT_LE(w->frameGeometry().height(), screen.height());
    EXPECT_LE(w->frameGeometry().width(), screen.width());
    w->resize(1024, 700);
    QCoreApplication::processEvents();
    EXPECT_LE(w->minimumSizeHint().width(), 1024);
    EXPECT_LE(w->minimumSizeHint().height(), 700);
    auto* next = control<QPushButton>(w, "btnNext");
    EXPECT_TRUE(w->rect().contains(QRect(next->mapTo(w, QPoint(0, 0)), next->size())));
}

// The printouts of the two views, written as PDF files and read back as text (pdftotext): the
// headings, the rows, a page number on every page, the interval table first, the Gantt page after the
// solution table; the print command's preview, and `zep print` writing the same document.
#include "ten_chains.h"
#include "view_workspace.h"
#include "views/ui/export_dialogs.h"
#include "views/ui/frm_view_solution.h"
#include "views/ui/frm_view_task.h"
#include "views/ui/last_folder.h"
#include "views/ui/print_preview.h"
#include "views/ui/printout.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QMdiArea>
#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zep;
namespace fs = std::filesystem;

namespace {

bool have_pdftotext() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The text of one page (from 1), or of the whole file (page 0).
QString pdf_text(const fs::path& pdf, int page = 0) {
    QStringList args = {QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << QString::fromStdString(pdf.string()) << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdf_pages(const fs::path& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    p.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The size of every page in points, as pdfinfo reads it ("Page    2 size: 595.276 x 841.89 pts (A4)").
std::vector<QSizeF> pdf_page_sizes(const fs::path& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("9999"), QString::fromStdString(pdf.string())});
    p.waitForFinished(30000);
    std::vector<QSizeF> sizes;
    const QRegularExpression size(QStringLiteral("^Page +\\d+ size: +([0-9.]+) x ([0-9.]+) pts"));
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (const QRegularExpressionMatch m = size.match(line); m.hasMatch())
            sizes.push_back(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    return sizes;
}

// Every page of the file has the page size of `layout` (in its orientation), to a point.
void expect_every_page(const fs::path& pdf, const QPageLayout& layout, int pages) {
    const QSizeF wanted = layout.fullRect(QPageLayout::Point).size();
    const std::vector<QSizeF> sizes = pdf_page_sizes(pdf);
    ASSERT_EQ(static_cast<int>(sizes.size()), pages) << pdf;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_NEAR(sizes[i].width(), wanted.width(), 1) << pdf << " page " << i + 1;
        EXPECT_NEAR(sizes[i].height(), wanted.height(), 1) << pdf << " page " << i + 1;
    }
}

// The last non-empty line of a page: its number.
QString last_line(const QString& page) {
    QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.pop_back();
    return lines.isEmpty() ? QString() : lines.back().trimmed();
}

// Whitespace out: pdftotext puts the cells' pieces on lines of its own choosing.
QString squeezed(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

struct PrintHarness {
    test::UiWorkspace ui;
    PrintHarness() {
        ui.main->register_window(WindowKind::ViewTask, [](TfrmMain& m) { return TfrmViewTask::open(m); });
        ui.main->register_window(WindowKind::ViewSolution,
                                 [](TfrmMain& m) { return TfrmViewSolution::open(m); });
    }
    const ShellTables& shell() { return ui.state().shell; }
    char sep() { return ui.state().decimalSeparator; }

    // The solution view of a sample, entered and solved, as the selection dialog opens it.
    TfrmViewSolution* open_solution(const char* fixture) {
        ui.state().currentTaskCode = test::enter_and_solve(ui.ws, fixture);
        return dynamic_cast<TfrmViewSolution*>(ui.main->open_window(WindowKind::ViewSolution));
    }
    // Output -> Print on the active view: its preview.
    PrintPreview* print(QWidget* view) {
        ui.main->action(QStringLiteral("mnuOutPrint"))->trigger();
        return view ? view->findChild<PrintPreview*>() : nullptr;
    }
};

class SolutionPrintouts : public ::testing::TestWithParam<const char*> {};

TEST_P(SolutionPrintouts, CarryTheHeadingTheListsTheRowsTheGanttAndTheTimeCostPages) {
    if (!have_pdftotext())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PrintHarness h;
    const std::string code = test::enter_and_solve(h.ui.ws, GetParam());
    const SolvedTaskFiles f = read_solved_task(h.ui.ws, code, h.shell());
    const SolutionViewContent view = solution_view(f.task, f.solution, 1, h.shell(), h.sep());
    const TimeCostPicture chart =
        time_cost_picture(default_time_cost_sources(), f.task, f.solution, h.shell(), h.sep());
    const PrintDocument doc = solution_printout(f.task, view, 2, chart, h.shell(), h.sep());
    const fs::path pdf = h.ui.dir / "solution.pdf";
    const int pages = write_pdf(doc, QString::fromStdString(pdf.string()));
    ASSERT_GE(pages, 3);
    EXPECT_EQ(pdf_pages(pdf), pages);

    const QString all = squeezed(pdf_text(pdf));
    EXPECT_TRUE(all.contains(
        squeezed(QString::fromStdString(h.shell().text(393) + " \"" + f.task.header.taskName + "\""))));
    EXPECT_TRUE(
        all.contains(squeezed(QString::fromStdString(h.shell().text(107) + " 2 " + h.shell().text(339)))));
    for (const ListRow& r : view.taskRows)
        EXPECT_TRUE(all.contains(squeezed(QString::fromStdString(r.key)))) << r.key;
    for (const ListRow& r : view.variantRows)
        EXPECT_TRUE(all.contains(squeezed(QString::fromStdString(r.key + ": " + r.value)))) << r.key;
    for (const GridRow& row : view.grid) {
        if (row.kind != GridRowKind::Operation)
            continue;
        for (const std::string& cell : row.cells)
            EXPECT_TRUE(all.contains(squeezed(QString::fromStdString(cell)))) << cell;
    }
    // Every page carries its number; the next to last is the Gantt chart with the chains' names, the last
    // the time-cost chart under the same heading, with its axes' titles and its legend.
    for (int p = 1; p <= pages; ++p)
        EXPECT_EQ(last_line(pdf_text(pdf, p)), QString::number(p)) << "page " << p;
    const QString gantt = pdf_text(pdf, pages - 1);
    for (const ChainRec& ch : f.task.chains)
        EXPECT_TRUE(gantt.contains(QString::fromStdString(ch.name))) << ch.name;
    const QString timeCost = squeezed(pdf_text(pdf, pages));
    EXPECT_TRUE(timeCost.contains(squeezed(doc.timeCostTitle)));
    EXPECT_TRUE(timeCost.contains(squeezed(chart.xTitle))) << chart.xTitle.toStdString();
    EXPECT_TRUE(timeCost.contains(squeezed(chart.yTitle))) << chart.yTitle.toStdString();
    EXPECT_TRUE(timeCost.contains(squeezed(chart.shownVariant)));
    for (const ChartSeries& s : chart.series)
        EXPECT_TRUE(timeCost.contains(squeezed(QString::fromStdString(s.name)))) << s.name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SolutionPrintouts, ::testing::Values("plain", "decomposed", "resources"));

TEST(TaskPrintout, WithResourcesTheIntervalTableComesFirst) {
    if (!have_pdftotext())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PrintHarness h;
    const std::string code = test::enter_and_solve(h.ui.ws, "resources");
    const TaskRecord rec = read_task_for_view(h.ui.ws, code, h.shell());
    const TaskViewContent view = task_view(rec, h.shell(), h.sep());
    const fs::path pdf = h.ui.dir / "task.pdf";
    ASSERT_EQ(write_pdf(task_printout(rec, view, h.shell()), QString::fromStdString(pdf.string())), 1);
    const QString text = squeezed(pdf_text(pdf));
    EXPECT_TRUE(
        text.startsWith(squeezed(QString::fromStdString(h.shell().text(66) + " \"" + rec.header.taskName))));
    const auto intervals = text.indexOf(squeezed(QString::fromStdString(view.intervalLabels[1])));
    const auto operations = text.indexOf(squeezed(QString::fromStdString(view.columnLabels[3])));
    ASSERT_GE(intervals, 0);
    ASSERT_GE(operations, 0);
    EXPECT_LT(intervals, operations);
    for (const GridRow& row : view.operations) {
        if (row.kind != GridRowKind::Operation)
            continue;
        for (const std::string& cell : row.cells)
            EXPECT_TRUE(text.contains(squeezed(QString::fromStdString(cell)))) << cell;
    }
    EXPECT_EQ(last_line(pdf_text(pdf, 1)), QStringLiteral("1"));
}

TEST(TaskPrintout, LongerThanAPageNumbersEveryPageAndRepeatsNoHeadings) {
    if (!have_pdftotext())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PrintHarness h;
    const fs::path script = h.ui.dir / "ten.task.json";
    const std::string ten = test::ten_chains_script();
    write_file_atomically(script, std::span(reinterpret_cast<const std::uint8_t*>(ten.data()), ten.size()));
    const std::string code = test::enter_task(h.ui.ws, script);
    const TaskRecord rec = read_task_for_view(h.ui.ws, code, h.shell());
    const TaskViewContent view = task_view(rec, h.shell(), h.sep());
    const fs::path pdf = h.ui.dir / "ten.pdf";
    const int pages = write_pdf(task_printout(rec, view, h.shell()), QString::fromStdString(pdf.string()));
    ASSERT_GE(pages, 2);
    const QString heading = squeezed(QString::fromStdString(view.columnLabels[5]));
    for (int p = 1; p <= pages; ++p) {
        const QString page = pdf_text(pdf, p);
        EXPECT_EQ(last_line(page), QString::number(p)) << "page " << p;
        EXPECT_EQ(squeezed(page).contains(heading), p == 1) << "page " << p;
    }
    // The last chain's last variant is on the last page.
    EXPECT_TRUE(squeezed(pdf_text(pdf, pages))
                    .contains(squeezed(QString::fromStdString(rec.chains.back().operations.back().name))));
}

TEST(Printout, CellsBreakIntoLinesThatFitTheirColumn) {
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    const QFontMetricsF fm(font);
    const QString name =
        QStringLiteral("Очень длинное наименование операции, которое не помещается в столбце");
    const QStringList lines = break_into_lines(name, 80, fm);
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines.join(QString()), name);
    for (const QString& l : lines)
        EXPECT_LE(fm.horizontalAdvance(l), 80);
    EXPECT_EQ(break_into_lines(QString(), 80, fm), QStringList{QString()});
    EXPECT_EQ(break_into_lines(QString(150, QLatin1Char('x')), 1e9, fm).front().size(), 100);
}

TEST(PrintCommand, OpensThePreviewOfTheActiveViewsPrintout) {
    PrintHarness h;
    const std::string code = test::enter_and_solve(h.ui.ws, "plain");
    h.ui.state().currentTaskCode = code;
    auto* view = dynamic_cast<TfrmViewSolution*>(h.ui.main->open_window(WindowKind::ViewSolution));
    ASSERT_NE(view, nullptr);
    h.ui.main->action(QStringLiteral("mnuOutPrint"))->trigger();
    auto* preview = view->findChild<PrintPreview*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->document().title.toStdString(),
              h.shell().text(393) + " \"" + view->files().task.header.taskName + "\"");
    EXPECT_FALSE(preview->document().tables.front().rows.empty());
    preview->close();
    QApplication::processEvents();

    // A task view prints the task itself, the derived-task flag cleared.
    h.ui.state().derivedTask = 0;
    auto* task = dynamic_cast<TfrmViewTask*>(h.ui.main->open_window(WindowKind::ViewTask));
    ASSERT_NE(task, nullptr);
    h.ui.state().derivedTask = 1;
    h.ui.main->action(QStringLiteral("mnuOutPrint"))->trigger();
    EXPECT_EQ(h.ui.state().derivedTask, 0);
    auto* taskPreview = task->findChild<PrintPreview*>();
    ASSERT_NE(taskPreview, nullptr);
    EXPECT_EQ(taskPreview->document().lines.front().value, code);
    taskPreview->close();
}

// The preview shows every page in the printer's layout after the printout is drawn: the chart pages
// keep the table pages' size and orientation, so that the preview, the PDF it prints and `write_pdf`
// agree (A4 upright), and a preview turned to landscape prints every page so.
TEST(PrintPreview, ShowsAndPrintsEveryPageInOneSizeAndOrientation) {
    if (!have_pdftotext())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    PrintHarness h;
    auto* view = h.open_solution("resources");
    ASSERT_NE(view, nullptr);
    auto* preview = h.print(view);
    ASSERT_NE(preview, nullptr);
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pages, nullptr);
    pages->updatePreview();
    QApplication::processEvents();
    ASSERT_GE(pages->pageCount(), 3);
    QPrinter& printer = *preview->printer();
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);

    const fs::path written = h.ui.dir / "written.pdf";
    ASSERT_EQ(write_pdf(preview->documents(), QString::fromStdString(written.string())), pages->pageCount());
    expect_every_page(written, printer.pageLayout(), pages->pageCount());
    printer.setOutputFormat(QPrinter::PdfFormat);
    for (const char* turn : {"upright", "landscape"}) {
        if (std::string(turn) == "landscape") {
            pages->setLandscapeOrientation();
            pages->updatePreview();
            QApplication::processEvents();
            EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        }
        const fs::path printed = h.ui.dir / (std::string(turn) + ".pdf");
        printer.setOutputFileName(QString::fromStdString(printed.string()));
        pages->print();
        expect_every_page(printed, printer.pageLayout(), pages->pageCount());
    }
    preview->close();
}

// "All variants" in the preview's tool bar: every variant's pages (its lists, table and Gantt chart) in
// variant order, then the time-cost chart once; `zep print --all-variants` writes the same.
TEST(PrintPreview, AllVariantsPrintsEveryVariantWithItsGanttPage) {
    if (!have_pdftotext())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PrintHarness h;
    auto* view = h.open_solution("decomposed");
    ASSERT_NE(view, nullptr);
    const int runs = view->tab_control()->count();
    ASSERT_GE(runs, 2);
    auto* preview = h.print(view);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->scope(), nullptr);
    EXPECT_EQ(preview->scope()->itemText(1), QString::fromStdString(h.shell().text(672)));
    ASSERT_EQ(preview->documents().size(), 1u);
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    pages->updatePreview();
    const int shownPages = pages->pageCount();
    preview->scope()->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(static_cast<int>(preview->documents().size()), runs);
    EXPECT_GT(pages->pageCount(), shownPages);

    const fs::path window = h.ui.dir / "all.pdf";
    const int total = write_pdf(preview->documents(), QString::fromStdString(window.string()));
    EXPECT_EQ(total, pages->pageCount());
    // Variant n's heading, then its Gantt page (its chains' names under its heading), before variant n+1.
    int page = 1;
    for (int n = 1; n <= runs; ++n) {
        const QString heading = squeezed(QString::fromStdString(
            h.shell().text(107) + " " + std::to_string(n) + " " + h.shell().text(339)));
        while (page <= total && !squeezed(pdf_text(window, page)).contains(heading))
            ++page;
        ASSERT_LE(page, total) << "variant " << n;
        while (page <= total &&
               !pdf_text(window, page).contains(QString::fromStdString(view->files().task.chains[0].name)))
            ++page;
        ASSERT_LE(page, total) << "the Gantt page of variant " << n;
    }
    // The chart of all variants is headed by the task alone, no variant named.
    const QString chartPage = squeezed(pdf_text(window, total));
    EXPECT_TRUE(chartPage.contains(squeezed(view->time_cost()->picture().xTitle)));
    EXPECT_TRUE(chartPage.contains(squeezed(preview->documents().back().title)));
    EXPECT_FALSE(chartPage.contains(squeezed(QString::fromStdString(h.shell().text(107)))));
    preview->close();

    const fs::path cli = h.ui.dir / "cli.pdf";
    const QString zepPath = QString::fromStdString((test::kShipped / "zep").string());
    const QStringList where = {QStringLiteral("--workspace"), QString::fromStdString(h.ui.ws.root.string()),
                               QStringLiteral("--lang"), QStringLiteral("rus")};
    QProcess zep;
    zep.start(zepPath,
              QStringList{QStringLiteral("print"), QString::fromStdString(h.ui.state().currentTaskCode),
                          QString::fromStdString(cli.string()), QStringLiteral("--all-variants")} +
                  where);
    ASSERT_TRUE(zep.waitForFinished(60000));
    ASSERT_EQ(zep.exitCode(), 0) << zep.readAllStandardError().toStdString();
    EXPECT_EQ(pdf_text(cli), pdf_text(window));
    zep.start(zepPath,
              QStringList{QStringLiteral("print"), QString::fromStdString(h.ui.state().currentTaskCode),
                          QString::fromStdString(cli.string()), QStringLiteral("--all-variants"),
                          QStringLiteral("--task")} +
                  where);
    ASSERT_TRUE(zep.waitForFinished(60000));
    EXPECT_EQ(zep.exitCode(), 2);
}

// The print preview's PDF file and the export's save dialog are offered in the folder a file was last
// saved in; a folder that is gone gives way to the documents folder, never the working folder.
TEST(SaveFolders, OpenWhereAFileWasLastSavedElseInTheDocumentsFolder) {
    PrintHarness h;
    remember_folder_of(QString::fromStdString((h.ui.dir / "gone" / "x.pdf").string()));
    const QString documents = last_used_folder();
    EXPECT_NE(documents, QDir::currentPath());
    EXPECT_TRUE(QDir(documents).exists());

    const fs::path first = h.ui.dir / "first";
    const fs::path second = h.ui.dir / "second";
    fs::create_directories(first);
    fs::create_directories(second);
    remember_folder_of(QString::fromStdString((first / "a.pdf").string()));
    EXPECT_EQ(last_used_folder(), QString::fromStdString(first.string()));

    auto* view = h.open_solution("plain");
    ASSERT_NE(view, nullptr);
    auto* preview = h.print(view);
    ASSERT_NE(preview, nullptr);
    if (QPrinterInfo::defaultPrinter().isNull())
        EXPECT_EQ(QFileInfo(preview->printer()->outputFileName()).absolutePath(),
                  QString::fromStdString(first.string()));
    preview->close();

    QString offeredIn;
    const QString chosen = QString::fromStdString((second / "b.xlsx").string());
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        offeredIn = dialog->directory().absolutePath();
        dialog->selectFile(chosen);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(desktop_export_dialogs().chooseFile(nullptr, QStringLiteral("b.xlsx")), chosen);
    EXPECT_EQ(offeredIn, QString::fromStdString(first.string()));
    EXPECT_EQ(last_used_folder(), QString::fromStdString(second.string()));
}

TEST(PrintCommand, ZepPrintWritesWhatTheWindowPrints) {
    if (!have_pdftotext())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PrintHarness h;
    const std::string code = test::enter_and_solve(h.ui.ws, "decomposed");
    // What Output -> Print of the solution view prints, the second variant shown.
    h.ui.state().currentTaskCode = code;
    auto* view = dynamic_cast<TfrmViewSolution*>(h.ui.main->open_window(WindowKind::ViewSolution));
    ASSERT_NE(view, nullptr);
    view->tab_control()->setCurrentIndex(1);
    h.ui.main->action(QStringLiteral("mnuOutPrint"))->trigger();
    auto* preview = view->findChild<PrintPreview*>();
    ASSERT_NE(preview, nullptr);
    const fs::path window = h.ui.dir / "window.pdf";
    const int pages = write_pdf(preview->document(), QString::fromStdString(window.string()));
    preview->close();
    ASSERT_GE(pages, 3);
    EXPECT_TRUE(squeezed(pdf_text(window, pages)).contains(squeezed(view->time_cost()->picture().xTitle)));
    const fs::path cli = h.ui.dir / "cli.pdf";
    QProcess zep;
    zep.start(QString::fromStdString((test::kShipped / "zep").string()),
              {QStringLiteral("print"), QString::fromStdString(code), QString::fromStdString(cli.string()),
               QStringLiteral("--variant"), QStringLiteral("2"), QStringLiteral("--workspace"),
               QString::fromStdString(h.ui.ws.root.string()), QStringLiteral("--lang"),
               QStringLiteral("rus")});
    ASSERT_TRUE(zep.waitForFinished(60000));
    ASSERT_EQ(zep.exitCode(), 0) << zep.readAllStandardError().toStdString();
    EXPECT_EQ(pdf_text(cli), pdf_text(window));

    zep.start(QString::fromStdString((test::kShipped / "zep").string()),
              {QStringLiteral("print"), QString::fromStdString(code), QString::fromStdString(cli.string()),
               QStringLiteral("--variant"), QStringLiteral("9"), QStringLiteral("--workspace"),
               QString::fromStdString(h.ui.ws.root.string())});
    ASSERT_TRUE(zep.waitForFinished(60000));
    EXPECT_EQ(zep.exitCode(), 2);
}

} // namespace

// zep print: the printout of the solution view (or, with --task, the task view) as a PDF file, as the
// print command of the window draws it.
//   zep print CODE OUT.pdf [--variant N | --all-variants] [--task]
#include "network_scene_of.h"

#include "common/number_text.h"
#include "common/output_file.h"
#include "drawing_application.h"
#include "views/solved_task_files.h"
#include "views/ui/network_painter.h"
#include "views/ui/printout.h"

#include <QBuffer>
#include <iostream>

namespace zep::cli {
namespace {

const char* kPrintUsage = "usage: zep print CODE OUT.pdf [--variant N | --all-variants] [--task]\n";

std::vector<PrintDocument> printout_of(const ViewArgs& a, const Workspace& ws, const ShellTables& shell,
                                       char sep) {
    if (a.task) {
        const TaskRecord rec = read_task_for_view(ws, a.code, shell);
        return {task_printout(rec, task_view(rec, shell, sep), shell)};
    }
    const SolvedTaskFiles f = read_solved_task(ws, a.code, shell);
    TimeCostPicture chart = time_cost_picture(default_time_cost_sources(), f.task, f.solution, shell, sep);
    if (a.allVariants)
        return all_variants_printout(f.task, f.solution, std::move(chart), shell, sep);
    const int runs = static_cast<int>(f.solution.status.size());
    if (a.variant < 1 || a.variant > runs)
        throw std::out_of_range("the task has computation variants 1 to " + std::to_string(runs));
    return {solution_printout(f.task, solution_view(f.task, f.solution, a.variant - 1, shell, sep), a.variant,
                              std::move(chart), shell, sep)};
}

} // namespace

int cmd_print(const Options& o) {
    int status = 0;
    const std::optional<ViewArgs> a =
        parse_view_args_with_code(o.args, {.output = true, .allVariants = true}, kPrintUsage, status);
    if (!a)
        return status;
    if (a->allVariants && a->task) {
        std::cerr << kPrintUsage;
        return 2;
    }
    const Workspace ws = cli_workspace(o);
    const LoadedShell shell = cli_shell(o, ws);
    const char sep = user_decimal_separator();
    const DrawingApplication app;
    try {
        std::vector<PrintDocument> docs = printout_of(*a, ws, shell.tables, sep);
        // One variant's printout has the network page the view prints after its Gantt page.
        if (!a->allVariants) {
            auto network = std::make_shared<const NetworkPainter>(
                NetworkPainter::laid_out(network_scene_of(*a, ws, shell.tables, sep)));
            if (network->scene().diagram)
                docs.front().network = std::move(network);
        }
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        const int pages = write_pdf(docs, pdf);
        if (pages == 0) {
            std::cerr << "zep print: cannot lay out the printout of " << a->code << "\n";
            return 1;
        }
        const QByteArray& bytes = pdf.data();
        write_output_atomically(a->output, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                     static_cast<std::size_t>(bytes.size())));
        std::cout << "printed " << pages << (pages == 1 ? " page" : " pages") << " to " << a->output << "\n";
        return 0;
    } catch (const ViewFilesError& e) {
        std::cerr << "zep: " << e.what() << " (" << e.detail << ")\n";
        return 1;
    } catch (const std::out_of_range& e) {
        std::cerr << "zep print: " << e.what() << "\n";
        return 2;
    }
}

} // namespace zep::cli

// zep network: the network picture of the solution view's variant (or, with --task, of the task view)
// as an SVG, PNG or PDF file, drawn as the window's Network tab draws it.
//   zep network CODE OUT.svg|OUT.png|OUT.pdf [--variant N] [--task]
#include "network_scene_of.h"

#include "common/number_text.h"
#include "drawing_application.h"
#include "views/solution_view.h"
#include "views/solved_task_files.h"
#include "views/ui/network_painter.h"
#include "views/ui/network_text.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <iostream>

namespace zep::cli {
namespace {

const char* kNetworkUsage = "usage: zep network CODE OUT.svg|OUT.png|OUT.pdf [--variant N] [--task]\n";

} // namespace

NetworkScene network_scene_of(const ViewArgs& a, const Workspace& ws, const ShellTables& shell, char sep) {
    if (a.task)
        return task_network_scene(read_task_for_view(ws, a.code, shell), shell, sep);
    const SolvedTaskFiles f = read_solved_task(ws, a.code, shell);
    const int runs = static_cast<int>(f.solution.status.size());
    if (a.variant < 1 || a.variant > runs)
        throw std::out_of_range("the task has computation variants 1 to " + std::to_string(runs));
    const SolutionViewContent v = solution_view(f.task, f.solution, a.variant - 1, shell, sep);
    return v.schedule ? plan_network_scene(f.task, *v.schedule, shell, sep)
                      : task_network_scene(f.task, shell, sep);
}

namespace {

bool write_svg(const NetworkPainter& n, const QString& path, const QString& title) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setTitle(title);
    svg.setSize(QSize(static_cast<int>(n.width()), static_cast<int>(n.height())));
    svg.setViewBox(QRectF(0, 0, n.width(), n.height()));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    n.paint(p);
    return p.end();
}

bool write_png(const NetworkPainter& n, const QString& path) {
    constexpr double kZoom = 2; // sharp enough to read the labels when printed from the image
    QImage image(static_cast<int>(n.width() * kZoom), static_cast<int>(n.height() * kZoom),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(kZoom, kZoom);
    n.paint(p);
    p.end();
    return image.save(path, "PNG");
}

// A landscape A4 page, the picture scaled to it under its title, as the printouts' network page.
bool write_pdf_page(const NetworkPainter& n, const QString& path, const QString& title) {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf.setResolution(600);
    pdf.setTitle(title);
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    QFont heading = NetworkPainter::font();
    heading.setPointSize(11);
    heading.setBold(true);
    p.setFont(heading);
    const double line = QFontMetricsF(heading, &pdf).height() * 1.5;
    p.drawText(QRectF(0, 0, pdf.width(), line), Qt::AlignHCenter | Qt::AlignVCenter, title);
    n.paint_fitted(p, QRectF(0, line, pdf.width(), pdf.height() - line));
    return p.end();
}

bool write_picture(const NetworkPainter& n, const std::string& output, const QString& title) {
    const QString path = QString::fromStdString(output);
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return write_svg(n, path, title);
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return write_png(n, path);
    return write_pdf_page(n, path, title);
}

bool known_format(const std::string& output) {
    for (const char* ext : {".svg", ".png", ".pdf"})
        if (output.size() > 4 &&
            QString::fromStdString(output.substr(output.size() - 4)).compare(ext, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

int cmd_network(const Options& o) {
    int status = 0;
    const std::optional<ViewArgs> a =
        parse_view_args_with_code(o.args, {.output = true}, kNetworkUsage, status);
    if (!a)
        return status;
    if (!known_format(a->output)) {
        std::cerr << kNetworkUsage;
        return 2;
    }
    const Workspace ws = cli_workspace(o);
    const LoadedShell shell = cli_shell(o, ws);
    const char sep = user_decimal_separator();
    const DrawingApplication app;
    try {
        const NetworkPainter picture = NetworkPainter::laid_out(network_scene_of(*a, ws, shell.tables, sep));
        if (!picture.scene().diagram) {
            std::cerr << "zep network: " << picture.scene().error.toStdString() << "\n";
            return 1;
        }
        const QString title = network_text(shell.tables, NetworkText::PageTitle) + QStringLiteral(" ") +
                              QString::fromStdString(a->code) +
                              (a->task ? QString() : QStringLiteral(", %1").arg(a->variant));
        if (!write_picture(picture, a->output, title)) {
            std::cerr << "zep network: cannot write " << a->output << "\n";
            return 1;
        }
        std::cout << "drew the network of " << a->code << " to " << a->output << "\n";
        return 0;
    } catch (const ViewFilesError& e) {
        std::cerr << "zep: " << e.what() << " (" << e.detail << ")\n";
        return 1;
    } catch (const std::out_of_range& e) {
        std::cerr << "zep network: " << e.what() << "\n";
        return 2;
    }
}

} // namespace zep::cli

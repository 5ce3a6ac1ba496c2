#include "views/ui/print_preview.h"

#include "views/ui/chart_texts.h"
#include "views/ui/last_folder.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>

namespace zep {
namespace {

QPrinter* make_printer(const QString& pdfName) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QDir(last_used_folder()).filePath(pdfName));
    }
    printer->setResolution(kPrintResolution);
    prepare_page(*printer);
    printer->setDocName(pdfName);
    return printer;
}

} // namespace

PrintPreview::PrintPreview(PrintDocument doc, const QString& pdfName, QWidget* parent)
    : PrintPreview(make_printer(pdfName), std::move(doc), parent) {}

PrintPreview::PrintPreview(QPrinter* printer, PrintDocument doc, QWidget* parent)
    : QPrintPreviewDialog(printer, parent), printer_(printer), docs_{doc}, shown_(std::move(doc)) {
    setObjectName(QStringLiteral("PrintPreview"));
    connect(this, &QObject::destroyed, [printer] { delete printer; });
    // The page keeps the layout the preview shows (the user may turn it there): every page is printed so.
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { print_documents(*p, docs_); });
    connect(this, &QDialog::accepted, this, [this] {
        if (printer_->outputFormat() == QPrinter::PdfFormat)
            remember_folder_of(printer_->outputFileName());
    });
}

void PrintPreview::offer_all_variants(std::function<std::vector<PrintDocument>()> allVariants,
                                      const ShellTables& shell) {
    allVariants_ = std::move(allVariants);
    auto* bar = findChild<QToolBar*>();
    if (!bar || scope_)
        return;
    bar->addSeparator();
    auto* label = new QLabel(chart_text(shell, ViewText::PrintScope) + QLatin1Char(' '), bar);
    scope_ = new QComboBox(bar);
    scope_->setObjectName(QStringLiteral("cbPrintScope"));
    scope_->addItem(chart_text(shell, ViewText::PrintShownVariant));
    scope_->addItem(chart_text(shell, ViewText::PrintAllVariants));
    label->setBuddy(scope_);
    bar->addWidget(label);
    bar->addWidget(scope_);
    connect(scope_, &QComboBox::currentIndexChanged, this, &PrintPreview::show_scope);
}

void PrintPreview::show_scope(int index) {
    if (index == 1 && all_.empty() && allVariants_)
        all_ = allVariants_();
    docs_ = index == 1 && !all_.empty() ? all_ : std::vector<PrintDocument>{shown_};
    if (auto* widget = findChild<QPrintPreviewWidget*>())
        widget->updatePreview();
}

PrintPreview* open_print_preview(PrintDocument doc, const QString& pdfName, QWidget* parent) {
    auto* preview = new PrintPreview(std::move(doc), pdfName, parent);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->resize(1000, 760);
    preview->open();
    return preview;
}

} // namespace zep

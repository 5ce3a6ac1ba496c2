#pragma once
// The print command of the views: a print preview of the printout, from which the user prints on a
// printer or saves a PDF file. Without an installed printer the preview prints to a PDF file, offered
// in the folder last saved in. A solution's preview offers, in its tool bar, the printout of the shown
// variant or of every variant.
#include "views/ui/printout.h"

#include <QPrintPreviewDialog>
#include <functional>

class QComboBox;
class QPrinter;

namespace zep {

class PrintPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    // `pdfName` is the file name offered when the printout goes to a PDF file.
    PrintPreview(PrintDocument doc, const QString& pdfName, QWidget* parent);

    QPrinter* printer() const { return printer_; }
    // The first document shown (the shown variant's, or the first variant's of all).
    const PrintDocument& document() const { return docs_.front(); }
    const std::vector<PrintDocument>& documents() const { return docs_; }

    // Adds the choice "Print: the shown variant / all variants" (captions from the shell); the
    // printout of all variants is made by `allVariants` when it is first chosen.
    void offer_all_variants(std::function<std::vector<PrintDocument>()> allVariants,
                            const ShellTables& shell);
    QComboBox* scope() const { return scope_; } // nullptr until offered
    // Shows the chosen printout again (the scope's handler).
    void show_scope(int index);

private:
    PrintPreview(QPrinter* printer, PrintDocument doc, QWidget* parent);

    QPrinter* printer_; // deleted after the dialog, which uses it to the end
    std::vector<PrintDocument> docs_;
    PrintDocument shown_;
    std::function<std::vector<PrintDocument>()> allVariants_;
    std::vector<PrintDocument> all_;
    QComboBox* scope_ = nullptr;
};

// Opens the preview window-modal over `parent`; it is destroyed when it closes.
PrintPreview* open_print_preview(PrintDocument doc, const QString& pdfName, QWidget* parent);

} // namespace zep

#include "views/ui/export_dialogs.h"

#include "views/ui/last_folder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QUrl>

namespace zep {

ExportDialogs desktop_export_dialogs() {
    ExportDialogs d;
    d.chooseFile = [](QWidget* parent, const QString& suggested) {
        const QString chosen =
            QFileDialog::getSaveFileName(parent, QString(), QDir(last_used_folder()).filePath(suggested),
                                         QStringLiteral("Excel (*.xlsx)"));
        remember_folder_of(chosen);
        return chosen;
    };
    d.openFile = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return d;
}

} // namespace zep

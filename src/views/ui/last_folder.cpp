#include "views/ui/last_folder.h"

#include "shell/ui/user_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zep {
namespace {

const QString kLastFolderKey = QStringLiteral("files/lastSaveFolder");

} // namespace

QString last_used_folder() {
    const QString remembered = user_settings().value(kLastFolderKey).toString();
    if (!remembered.isEmpty() && QDir(remembered).exists())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

void remember_folder_of(const QString& savedFile) {
    if (savedFile.isEmpty())
        return;
    QSettings settings = user_settings();
    settings.setValue(kLastFolderKey, QFileInfo(savedFile).absolutePath());
}

} // namespace zep

#pragma once
// The folder the print and export dialogs open in: the one a printout or a workbook was last saved in,
// kept in the user's settings, else the user's documents folder (else the home folder); never the
// program's working folder.
#include <QString>

namespace zep {

// The folder to offer; a remembered folder that no longer exists is passed over.
QString last_used_folder();

// Remembers the folder of a file just saved (an empty name changes nothing).
void remember_folder_of(const QString& savedFile);

} // namespace zep

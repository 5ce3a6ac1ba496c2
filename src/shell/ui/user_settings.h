#pragma once
// The user's settings of the program (outside the program folder): what the windows remember between
// starts, such as the language chosen last and the folder a file was last saved in.
#include <QSettings>

namespace zep {

inline QSettings user_settings() {
    return QSettings(QStringLiteral("Lite_KORT_ZEP"), QStringLiteral("Lite_KORT_ZEP"));
}

} // namespace zep

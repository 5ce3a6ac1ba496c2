#pragma once
// The Qt application a drawing command needs for its fonts and writers: offscreen unless the user chose a
// platform, so that it needs no display.
#include <QGuiApplication>

namespace zep::cli {

class DrawingApplication {
public:
    DrawingApplication() : app_((prepare_platform(), argc_), argv_) {}

private:
    static void prepare_platform() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    int argc_ = 1;
    char name_[4] = {'z', 'e', 'p', '\0'};
    char* argv_[2] = {name_, nullptr};
    QGuiApplication app_;
};

} // namespace zep::cli

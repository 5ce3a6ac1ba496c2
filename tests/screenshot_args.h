#pragma once
// The command line of a screenshot program (PROGRAM --out DIR --lang rus|eng) and the saving of one
// window's picture into DIR.
#include "shell/ui/notifier.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

namespace zep::test {

struct ScreenshotArgs {
    QString out;
    std::string lang;
};

inline ScreenshotArgs screenshot_args(const QApplication& app) {
    QCommandLineParser parser;
    QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("folder"), QStringLiteral("DIR"));
    QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("rus or eng"),
                                  QStringLiteral("EXT"));
    parser.addOption(outOption);
    parser.addOption(langOption);
    parser.process(app);
    ScreenshotArgs a;
    a.out = parser.value(outOption).isEmpty() ? QStringLiteral(".") : parser.value(outOption);
    a.lang = parser.value(langOption).isEmpty() ? "rus" : parser.value(langOption).toStdString();
    std::filesystem::create_directories(a.out.toStdString());
    return a;
}

// The program: the application titled as the desktop program's, the arguments, then `shoot`, whose result is
// the exit status.
inline int run_screenshots(int argc, char** argv, const std::function<int(const ScreenshotArgs&)>& shoot) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lite_KORT_ZEP"));
    return shoot(screenshot_args(app));
}

// Lets the window paint, then saves it as DIR/NAME.png.
inline void save_shot(QWidget* w, const QString& dir, const char* name) {
    QTest::qWait(50);
    const QString file = dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    if (!w->grab().save(file))
        std::cerr << "cannot save " << file.toStdString() << "\n";
}

// Every message box the windows show through `notifier` is saved as DIR/<prefix>-message-<n>.png, as
// the desktop shows it over its window (the recording notifier answers it meanwhile). The box is shown
// once the event loop runs again, not inside the window's handler, which may close the window.
inline void shoot_messages(RecordingNotifier& notifier, const QString& dir, const std::string& prefix) {
    auto count = std::make_shared<int>(0);
    notifier.onMessage = [dir, prefix, count](QWidget* parent, const RecordingNotifier::Message& m) {
        const std::string name = prefix + "-message-" + std::to_string(++*count);
        QTimer::singleShot(0, [dir, name, m, window = QPointer<QWidget>(parent)] {
            // Without a parent: the window it stood over may go while the box paints.
            std::unique_ptr<QMessageBox> box = message_box(nullptr, m.kind, m.text);
            if (window)
                box->setWindowModality(Qt::NonModal);
            box->show();
            save_shot(box.get(), dir, name.c_str());
            box->close();
        });
    };
}

// Runs `open`, which shows a modal dialog and waits for it (a print preview, a file dialog, a message
// box): once the dialog has painted it is saved as DIR/NAME.png and closed, and `open` returns.
inline void shoot_modal(const QString& dir, const std::string& name, const std::function<void()>& open) {
    QTimer::singleShot(1500, [dir, name] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            save_shot(dialog, dir, name.c_str());
            dialog->close();
        } else {
            std::cerr << name << ": no dialog opened\n";
        }
    });
    open();
}

} // namespace zep::test

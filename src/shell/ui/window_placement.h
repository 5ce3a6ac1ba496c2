#pragma once
// Separate windows (not MDI children) have no Qt parent, so that the main window, disabled while they
// are open, does not disable them too. They are shown centred on the main window.
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace zep {

// The size a window asks for, no larger than what the screen it stands on leaves free for it with its
// frame and title bar: on a small screen its buttons stay in view.
inline QSize fitted_window_size(QSize wanted, const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    constexpr int kFrameWidth = 16, kFrameHeight = 48;
    return wanted.boundedTo(screen->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight));
}

inline void show_centred_on(QWidget* window, const QWidget& main) {
    if (window->layout())
        window->layout()->activate();
    window->adjustSize();
    const QRect frame = main.frameGeometry();
    window->move(frame.center() - QPoint(window->width() / 2, window->height() / 2));
    window->show();
}

} // namespace zep

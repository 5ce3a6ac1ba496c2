#include "shell/ui/notifier.h"

#include <QApplication>
#include <QMessageBox>

namespace zep {

std::unique_ptr<QMessageBox> message_box(QWidget* parent, Notifier::Kind kind, const QString& text) {
    const QMessageBox::Icon icon = kind == Notifier::Kind::Warning       ? QMessageBox::Warning
                                   : kind == Notifier::Kind::Information ? QMessageBox::Information
                                                                         : QMessageBox::Question;
    const QMessageBox::StandardButtons buttons =
        kind == Notifier::Kind::Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    auto box = std::make_unique<QMessageBox>(icon, QApplication::applicationName(), text, buttons, parent);
    box->setDefaultButton(kind == Notifier::Kind::Question ? QMessageBox::Yes : QMessageBox::Ok);
    return box;
}

void MessageBoxNotifier::warning(QWidget* parent, const QString& text) {
    message_box(parent, Kind::Warning, text)->exec();
}

void MessageBoxNotifier::information(QWidget* parent, const QString& text) {
    message_box(parent, Kind::Information, text)->exec();
}

bool MessageBoxNotifier::question(QWidget* parent, const QString& text) {
    return message_box(parent, Kind::Question, text)->exec() == QMessageBox::Yes;
}

} // namespace zep

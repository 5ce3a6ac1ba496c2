#pragma once
// Every message box of the program goes through a Notifier: the desktop shows QMessageBoxes, tests
// record the messages and answer questions themselves.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

namespace zep {

class Notifier {
public:
    enum class Kind { Warning, Information, Question };
    virtual ~Notifier() = default;
    virtual void warning(QWidget* parent, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& text) = 0;
    // Yes/No; true for Yes.
    virtual bool question(QWidget* parent, const QString& text) = 0;
};

// The message box the desktop shows for a message of `kind`: the program's name as its title, its icon,
// OK (Yes and No for a question) in the language Qt's texts are in.
std::unique_ptr<QMessageBox> message_box(QWidget* parent, Notifier::Kind kind, const QString& text);

class MessageBoxNotifier : public Notifier {
public:
    void warning(QWidget* parent, const QString& text) override;
    void information(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& text) override;
};

class RecordingNotifier : public Notifier {
public:
    struct Message {
        Kind kind;
        QString text;
    };
    std::vector<Message> messages;
    bool answer = false; // what every question is answered
    // Sees every message as it comes, with the window it is shown over (the screenshot programs).
    std::function<void(QWidget* parent, const Message&)> onMessage;

    void warning(QWidget* parent, const QString& text) override { record(parent, {Kind::Warning, text}); }
    void information(QWidget* parent, const QString& text) override {
        record(parent, {Kind::Information, text});
    }
    bool question(QWidget* parent, const QString& text) override {
        record(parent, {Kind::Question, text});
        return answer;
    }

private:
    void record(QWidget* parent, Message m) {
        messages.push_back(m);
        if (onMessage)
            onMessage(parent, m);
    }
};

} // namespace zep

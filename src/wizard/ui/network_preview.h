#pragma once
// The wizard's preview of the network as entered so far: a panel that can be folded away, beside the
// grid of the chains step, the operations step and the summary. It redraws itself 300 ms after the last
// change of the inputs, from the task they make (`source`), and shows only a short note while they
// cannot be drawn yet.
#include "common/shell_tables.h"
#include "task/task_record.h"

#include <QGroupBox>
#include <functional>
#include <optional>

class QLabel;
class QTimer;

namespace zep {

class NetworkView;

class NetworkPreview : public QGroupBox {
    Q_OBJECT
public:
    using Source = std::function<std::optional<TaskRecord>()>;
    NetworkPreview(const ShellTables& shell, char separator, Source source, QWidget* parent = nullptr);

    // The inputs changed: redraw after the pause.
    void schedule();
    // Redraws at once (when the page is shown).
    void refresh();
    void apply_captions();
    NetworkView* view() const { return view_; }
    // The note shown instead of the picture; empty while the picture stands.
    QString note() const;
    // No redraw pending and no layout running: the panel shows what the inputs say.
    bool settled() const;

private:
    const ShellTables& shell_;
    char separator_;
    Source source_;
    QWidget* page_ = nullptr;
    NetworkView* view_ = nullptr;
    QLabel* note_ = nullptr;
    QTimer* pause_ = nullptr;
};

} // namespace zep

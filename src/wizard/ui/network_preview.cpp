#include "wizard/ui/network_preview.h"

#include "views/ui/network_page.h"
#include "views/ui/network_scene.h"
#include "views/ui/network_text.h"
#include "views/ui/network_view.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace zep {

NetworkPreview::NetworkPreview(const ShellTables& shell, char separator, Source source, QWidget* parent)
    : QGroupBox(parent), shell_(shell), separator_(separator), source_(std::move(source)) {
    setObjectName(QStringLiteral("NetworkPreview"));
    setCheckable(true);
    setChecked(true);
    auto* layout = new QVBoxLayout(this);
    page_ = network_page(shell_, view_, network_text(shell_, NetworkText::EnteredSoFar));
    page_->setMinimumHeight(160);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("NetworkPreviewNote"));
    note_->setWordWrap(true);
    layout->addWidget(page_, 1);
    layout->addWidget(note_);
    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    pause_->setInterval(300);
    connect(pause_, &QTimer::timeout, this, &NetworkPreview::refresh);
    // Folded, the panel gives its room back to the grid.
    connect(this, &QGroupBox::toggled, this, [this](bool open) {
        page_->setVisible(open && note_->text().isEmpty());
        note_->setVisible(open && !note_->text().isEmpty());
        setSizePolicy(QSizePolicy::Preferred, open ? QSizePolicy::Expanding : QSizePolicy::Maximum);
        if (open)
            refresh();
    });
    apply_captions();
}

void NetworkPreview::apply_captions() {
    setTitle(network_text(shell_, NetworkText::Tab));
}

void NetworkPreview::schedule() {
    pause_->start();
}

QString NetworkPreview::note() const {
    return note_->text();
}

bool NetworkPreview::settled() const {
    return !pause_->isActive() && !view_->laying_out();
}

void NetworkPreview::refresh() {
    pause_->stop();
    if (!isChecked())
        return;
    const std::optional<TaskRecord> rec = source_ ? source_() : std::nullopt;
    NetworkScene scene;
    if (rec)
        scene = task_network_scene(*rec, shell_, separator_);
    const bool drawable = rec && scene.diagram && !scene.diagram->arrows.empty();
    note_->setText(drawable ? QString() : network_text(shell_, NetworkText::CannotDraw));
    page_->setVisible(drawable);
    note_->setVisible(!drawable);
    if (drawable)
        view_->set_scene(std::move(scene), network_text(shell_, NetworkText::LayingOut));
    else
        view_->clear();
}

} // namespace zep

#include "views/ui/network_page.h"

#include "views/ui/network_text.h"
#include "views/ui/network_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace zep {

QWidget* network_page(const ShellTables& shell, NetworkView*& view, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("NetworkPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 2, 0, 0);
    auto* row = new QHBoxLayout;
    auto* fit = new QToolButton(page);
    fit->setObjectName(QStringLiteral("btnNetworkFit"));
    fit->setText(network_text(shell, NetworkText::Fit));
    row->addWidget(fit);
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, page);
        label->setObjectName(QStringLiteral("NetworkCaption"));
        row->addWidget(label);
    }
    row->addStretch(1);
    layout->addLayout(row);
    view = new NetworkView(page);
    layout->addWidget(view, 1);
    QObject::connect(fit, &QToolButton::clicked, view, &NetworkView::zoom_to_fit);
    return page;
}

std::shared_ptr<const NetworkPainter> printable_network(const NetworkView* view) {
    return view ? view->finished_painter() : nullptr;
}

} // namespace zep

#include "wizard/ui/wizard_page.h"

#include "wizard/ui/task_header.h"
#include "wizard/ui/wizard_widgets.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace zep {

WizardPage::WizardPage(const char* name, PanelHeader header, WizardPageHost& host) : host_(host) {
    setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    if (header == PanelHeader::Task) {
        header_ = new TaskHeaderPanel(QLatin1String(name).mid(QStringLiteral("gbWindow_").size()), this);
        layout->addWidget(header_);
    }
}

// The step's controls scroll when the window is smaller than they need (a small screen), so that the
// window fits and its buttons stay in view.
void WizardPage::set_content(QWidget* content) {
    auto* area = new QScrollArea(this);
    area->setObjectName(objectName() + QStringLiteral("_scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    static_cast<QVBoxLayout*>(layout())->addWidget(area, 1);
}

void WizardPage::apply_header_captions(const QStringList& captions) {
    if (header_)
        header_->set_captions(captions);
}

void WizardPage::show_header(const HeaderValues& values, bool parametersShown) {
    if (header_)
        header_->set_values(values, parametersShown);
}

QString WizardPage::text(WizardText which) const {
    return qt_text(wizard_text(model().context().shell, which));
}

QString WizardPage::text(ShellText which) const {
    return qt_text(shell_text(model().context().shell, which));
}

QString WizardPage::text(TaskText which) const {
    return qt_text(task_text(model().context().shell, which));
}

QString WizardPage::label(int k) const {
    return qt_text(model().context().shell.label(k));
}

} // namespace zep

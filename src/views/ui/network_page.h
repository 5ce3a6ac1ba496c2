#pragma once
// The network tab of the views and the wizard's preview: the button that fits the picture to the
// window above the picture itself.
#include "common/shell_tables.h"

#include <QString>
#include <memory>

class QWidget;

namespace zep {

class NetworkPainter;
class NetworkView;

// A page holding a new NetworkView (returned through `view`); `caption`, when not empty, stands on
// the button row (the wizard's "as entered so far").
QWidget* network_page(const ShellTables& shell, NetworkView*& view, const QString& caption = {});

// The picture the view shows, for its printout; nullptr while it is still being laid out.
std::shared_ptr<const NetworkPainter> printable_network(const NetworkView* view);

} // namespace zep

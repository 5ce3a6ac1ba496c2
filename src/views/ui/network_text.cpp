#include "views/ui/network_text.h"

namespace zep {
namespace {

const char* english(NetworkText which) {
    switch (which) {
    case NetworkText::Tab:
        return "Network";
    case NetworkText::StartEvent:
        return "Start event";
    case NetworkText::EndEvent:
        return "End event";
    case NetworkText::Chain:
        return "Chain";
    case NetworkText::Operation:
        return "operation";
    case NetworkText::VariantsShort:
        return "var.";
    case NetworkText::VariantCount:
        return "Number of variants";
    case NetworkText::Fastest:
        return "Fastest time";
    case NetworkText::Slowest:
        return "Slowest time";
    case NetworkText::ChosenShort:
        return "v.";
    case NetworkText::Chosen:
        return "Chosen variant";
    case NetworkText::Time:
        return "Time";
    case NetworkText::Cost:
        return "Cost";
    case NetworkText::Slack:
        return "slack";
    case NetworkText::Critical:
        return "Critical operation (zero slack)";
    case NetworkText::Subgraph:
        return "Subgraph";
    case NetworkText::GraphTime:
        return "Graph time";
    case NetworkText::NestedChain:
        return "Nested chain";
    case NetworkText::Fit:
        return "Fit";
    case NetworkText::LayingOut:
        return "Laying out the network...";
    case NetworkText::CannotDraw:
        return "The network cannot be drawn";
    case NetworkText::PageTitle:
        return "Network of the task";
    case NetworkText::EnteredSoFar:
        return "The network as entered so far";
    }
    return "";
}

} // namespace

QString network_text(const ShellTables& shell, NetworkText which) {
    const std::string& t = shell.text(static_cast<int>(which));
    return t.empty() ? QString::fromLatin1(english(which)) : QString::fromStdString(t);
}

} // namespace zep

#pragma once
// The shell texts of the network picture (numbers 700–722): its tab, legend, arrow labels and
// tooltips, the wizard's preview and the printouts' page. A shell made before the picture existed
// lacks them: then the English words stand.
#include "common/shell_tables.h"

#include <QString>

namespace zep {

enum class NetworkText {
    Tab = 700,           // Network
    StartEvent = 701,    // Start event
    EndEvent = 702,      // End event
    Chain = 703,         // Chain
    Operation = 704,     // operation
    VariantsShort = 705, // var.
    VariantCount = 706,  // Number of variants
    Fastest = 707,       // Fastest time
    Slowest = 708,       // Slowest time
    ChosenShort = 709,   // v.
    Chosen = 710,        // Chosen variant
    Time = 711,          // Time
    Cost = 712,          // Cost
    Slack = 713,         // slack
    Critical = 714,      // Critical operation (zero slack)
    Subgraph = 715,      // Subgraph
    GraphTime = 716,     // Graph time
    NestedChain = 717,   // Nested chain
    Fit = 718,           // Fit
    LayingOut = 719,     // Laying out the network...
    CannotDraw = 720,    // The network cannot be drawn
    PageTitle = 721,     // Network of the task
    EnteredSoFar = 722,  // The network as entered so far
};

QString network_text(const ShellTables& shell, NetworkText which);

} // namespace zep

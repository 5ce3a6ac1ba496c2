#include "exact/mip.h"

#include "common/on_demand_library.h"
#include "exact/mip_library.h"

namespace zep::exact {

MipOutcome solve_mip(const Network& net, MipGoal goal, double limit, double timeLimitSeconds,
                     const StopRequest& stop) {
    if (stop && stop())
        throw SearchStopped();
    static const MipLibrary& cbc =
        *static_cast<const MipLibrary*>(on_demand_entry(kMipLibraryFile, kMipLibraryEntry));
    MipOutcome out = cbc.search(net, goal, limit, timeLimitSeconds, stop);
    out.feasible = out.feasible && is_complete(net, out.plan);
    return out;
}

} // namespace zep::exact

#pragma once
// libzep_mip.so, the part of the program that links the MIP solver (CBC): opened by solve_mip the first
// time a network does not reduce, so that nothing else loads CBC. The entry point is a table of
// functions, its layout shared by solve_mip and the library.
#include "exact/mip.h"

namespace zep::exact {

struct MipLibrary {
    // solve_mip's search once the stop request was asked: `feasible` says that the search found a plan,
    // which solve_mip then checks for completeness.
    MipOutcome (*search)(const Network& net, MipGoal goal, double limit, double timeLimitSeconds,
                         const StopRequest& stop);
};

inline constexpr const char* kMipLibraryFile = "libzep_mip.so";
inline constexpr const char* kMipLibraryEntry = "zep_mip_library";

} // namespace zep::exact

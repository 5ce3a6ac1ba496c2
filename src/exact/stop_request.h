#pragma once
// How a long exact computation is asked to stop and says how far it is.
#include <exception>
#include <functional>

namespace zep::exact {

// Asked now and then during a search (from the searching thread): true stops it.
using StopRequest = std::function<bool()>;

// Told after each condition of a node reduction (from the computing thread): done of expected.
using ProgressReport = std::function<void(int done, int expected)>;

// A search stopped on request: nothing it found is reported.
struct SearchStopped : std::exception {
    const char* what() const noexcept override { return "the search was stopped"; }
};

} // namespace zep::exact

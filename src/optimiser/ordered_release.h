#pragma once
// Reports of jobs that run side by side, passed on as if the jobs ran one after the other: the events
// of job k are kept until every job before it is done, those of the front job (the lowest one not yet
// done) go on at once. Not thread-safe: the caller serialises every call.
#include <cstddef>
#include <functional>
#include <vector>

namespace zep {

template <class Target> class OrderedRelease {
public:
    using Event = std::function<void(Target&)>;

    OrderedRelease(Target& to, std::size_t jobs) : to_(to), kept_(jobs), done_(jobs) {}

    std::size_t front() const { return front_; }

    // An event of job k: passed on now when k is the front job, else kept in order.
    void post(std::size_t k, Event event) {
        if (k == front_)
            event(to_);
        else
            kept_[k].push_back({std::move(event), false});
    }

    // A progress event of job k: a kept one is replaced by the next when nothing came between them, so
    // that a job kept long is not replayed count by count.
    void post_progress(std::size_t k, Event event) {
        if (k == front_) {
            event(to_);
            return;
        }
        auto& kept = kept_[k];
        if (!kept.empty() && kept.back().progress)
            kept.back().event = std::move(event);
        else
            kept.push_back({std::move(event), true});
    }

    // Job k has posted its last event; the jobs from the front on that are done go on in order, and the
    // next front job's kept events with them.
    void done(std::size_t k) {
        done_[k] = true;
        while (front_ < done_.size() && done_[front_]) {
            ++front_;
            if (front_ < done_.size())
                release(front_);
        }
    }

private:
    struct Kept {
        Event event;
        bool progress;
    };

    void release(std::size_t k) {
        for (Kept& kept : kept_[k])
            kept.event(to_);
        kept_[k].clear();
        kept_[k].shrink_to_fit();
    }

    Target& to_;
    std::vector<std::vector<Kept>> kept_;
    std::vector<char> done_;
    std::size_t front_ = 0;
};

} // namespace zep

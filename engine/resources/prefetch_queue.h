#pragma once
// The worker behind Resources::Prefetch: makers run one after another on a thread of their own,
// which ends when the queue is empty. It is never joined: a job nobody took costs the exit
// nothing.
#include <functional>
#include <memory>

namespace engine {

struct PrefetchJob;

class PrefetchQueue {
public:
    using Maker = std::function<std::shared_ptr<void>()>;
    // Queues the maker (a copy of it); null in a build without threads.
    static std::shared_ptr<PrefetchJob> Start(Maker maker);
    // The job's asset: made at once on this thread if the worker has not begun it, else waited
    // for.
    static std::shared_ptr<void> Take(PrefetchJob& job);
};

}  // namespace engine

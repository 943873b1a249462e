#include "engine/resources/prefetch_queue.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

struct PrefetchJob {
    PrefetchQueue::Maker maker;
    std::shared_ptr<void> asset;
    enum class State { Queued, Making, Made } state = State::Queued;
};

namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable made;
    std::deque<std::shared_ptr<PrefetchJob>> jobs;
    bool working = false;
};

// Never destroyed: a worker may still be making a job nobody took while the process ends.
Queue& TheQueue() {
    static Queue* queue = new Queue();
    return *queue;
}

#ifndef __EMSCRIPTEN__
void Work() {
    Queue& q = TheQueue();
    std::unique_lock lock(q.mutex);
    while (!q.jobs.empty()) {
        std::shared_ptr<PrefetchJob> job = std::move(q.jobs.front());
        q.jobs.pop_front();
        job->state = PrefetchJob::State::Making;
        lock.unlock();
        std::shared_ptr<void> asset = job->maker();
        lock.lock();
        job->asset = std::move(asset);
        job->state = PrefetchJob::State::Made;
        q.made.notify_all();
    }
    q.working = false;
}
#endif

}  // namespace

std::shared_ptr<PrefetchJob> PrefetchQueue::Start(Maker maker) {
#ifdef __EMSCRIPTEN__
    (void)maker;
    return nullptr;
#else
    auto job = std::make_shared<PrefetchJob>();
    job->maker = std::move(maker);
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    if (!q.working) {
        try {
            std::thread(Work).detach();
        } catch (const std::system_error&) {
            return nullptr;  // no thread to be had: the asset is made at its Load, as always
        }
        q.working = true;
    }
    q.jobs.push_back(job);
    return job;
#endif
}

std::shared_ptr<void> PrefetchQueue::Take(PrefetchJob& job) {
    Queue& q = TheQueue();
    std::unique_lock lock(q.mutex);
    if (job.state == PrefetchJob::State::Queued) {
        // Waiting behind the jobs ahead of it would be slower than making it here.
        std::erase_if(q.jobs,
                      [&](const std::shared_ptr<PrefetchJob>& j) { return j.get() == &job; });
        job.state = PrefetchJob::State::Making;
        lock.unlock();
        return job.maker();
    }
    q.made.wait(lock, [&] { return job.state == PrefetchJob::State::Made; });
    return std::move(job.asset);
}

}  // namespace engine

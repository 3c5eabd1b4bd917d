#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

// The processors this process may run on (its affinity mask, which a
// container or taskset narrows), at least 1.
int usableProcessors();

// A fixed set of threads for the requests that do real work, with a bounded
// queue: when it is full a job is refused at once rather than waiting, so a
// burst cannot pile up without end.
class WorkerPool {
public:
    WorkerPool(int threads, std::size_t maxQueued);
    // Stops the threads; jobs still queued are dropped unrun.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False when the queue is full or the pool is stopping.
    bool submit(std::function<void()> job);
    void stop();
    // Jobs waiting for a thread.
    std::size_t queued() const;

private:
    void work();

    std::size_t _maxQueued;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace server

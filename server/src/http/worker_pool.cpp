#include "http/worker_pool.h"

#include <algorithm>
#include <sched.h>

namespace server {

int usableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

WorkerPool::WorkerPool(int threads, std::size_t maxQueued)
    : _maxQueued(maxQueued)
{
    for (int i = 0; i < threads; ++i)
        _threads.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool()
{
    stop();
}

bool WorkerPool::submit(std::function<void()> job)
{
    {
        std::lock_guard guard(_mutex);
        if (_stopping || _jobs.size() >= _maxQueued)
            return false;
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
    return true;
}

std::size_t WorkerPool::queued() const
{
    std::lock_guard guard(_mutex);
    return _jobs.size();
}

void WorkerPool::stop()
{
    // Keeps the unrun jobs alive until stop() returns, so their captures are destroyed after the
    // mutex is released.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard guard(_mutex);
        _stopping = true;
        dropped.swap(_jobs);
    }
    _wake.notify_all();
    for (std::thread& thread : _threads)
        if (thread.joinable())
            thread.join();
}

void WorkerPool::work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping)
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs with the mutex released, so other threads can take jobs and submit() can queue more
        // meanwhile.
        job();
    }
}

} // namespace server

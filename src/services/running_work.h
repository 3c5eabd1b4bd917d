#pragma once

// Counts the services' work under way (a synchronisation, a key report, a
// request), so that the test seam lets it end before the services go. A
// coroutine holds one for its whole run; the count itself lives as long as the
// process, so that work ending late never touches a service that is gone.
class RunningWork {
public:
    RunningWork() { ++counter(); }
    ~RunningWork() { --counter(); }
    RunningWork(const RunningWork&) = delete;
    RunningWork& operator=(const RunningWork&) = delete;

    static int count() { return counter(); }

private:
    static int& counter()
    {
        static int running = 0;
        return running;
    }
};

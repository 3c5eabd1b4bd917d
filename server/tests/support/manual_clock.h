#pragma once

#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <cstdint>

// A clock that tests move by hand; safe to read from the server's threads.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t micros)
        : _micros(micros)
    {
    }

    std::int64_t nowMicros() const override { return _micros.load(); }
    void advance(std::chrono::microseconds by) { _micros += by.count(); }

private:
    std::atomic<std::int64_t> _micros;
};

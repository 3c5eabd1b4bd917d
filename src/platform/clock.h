#pragma once

#include <cstdint>
#include <memory>

// The single source of "now" for the whole program. Production code asks
// Clock::current(); tests install a pinned clock so that dates, countdowns and
// block windows are reproducible.
class Clock {
public:
    virtual ~Clock() = default;

    // Microseconds since 1970-01-01T00:00:00Z.
    virtual std::int64_t nowMicros() const = 0;

    static const Clock& current();

    // Replaces the process clock; nullptr restores the system clock.
    static void setCurrent(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
public:
    std::int64_t nowMicros() const override;
};

// A clock that stands still until moved; used by tests.
class PinnedClock final : public Clock {
public:
    explicit PinnedClock(std::int64_t micros)
        : _micros(micros)
    {
    }

    std::int64_t nowMicros() const override { return _micros; }
    void set(std::int64_t micros) { _micros = micros; }
    void advance(std::int64_t micros) { _micros += micros; }

private:
    std::int64_t _micros;
};

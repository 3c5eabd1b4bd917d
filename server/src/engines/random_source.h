#pragma once

#include <cstdint>

namespace server {

// A stream of random numbers (SplitMix64) that gives the same values for the
// same seed on every platform and compiler, which the standard distributions
// do not promise. Walk-forward predictions are reproducible through it.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed)
        : _state(seed)
    {
    }
    // Seeded from the operating system: for keys that must not be reproducible.
    static RandomSource unpredictable();

    std::uint64_t next();
    // Uniform in [0, 1), 53 bits.
    double uniform();

    // A seed derived from several values; different inputs give unrelated streams.
    static std::uint64_t mix(std::uint64_t a, std::uint64_t b);

private:
    std::uint64_t _state;
};

} // namespace server

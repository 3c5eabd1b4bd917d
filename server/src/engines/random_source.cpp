/*
 * Steps a 64-bit counter by a fixed odd constant and scrambles it into each output, so a stream
 * depends on its seed alone.
 */
#include "engines/random_source.h"

#include <random>

namespace server {

namespace {

std::uint64_t splitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

RandomSource RandomSource::unpredictable()
{
    std::random_device device;
    return RandomSource((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

std::uint64_t RandomSource::next()
{
    return splitMix(_state);
}

double RandomSource::uniform()
{
    // Dropping 11 bits leaves 53, which a double holds exactly, so the largest result is 1 - 2^-53
    // and rounding cannot reach 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

std::uint64_t RandomSource::mix(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t state = a;
    const std::uint64_t first = splitMix(state);
    state = first ^ b;
    return splitMix(state);
}

} // namespace server

#pragma once

#include "domain/draw.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>

namespace server {

// The winning five-number combinations of a draw history, each with the
// position of the first draw that produced it. Questions name the number of
// draws they may look at, so a question about the draws before position k is
// answered the same whether or not later draws are held.
class PastCombinations {
public:
    explicit PastCombinations(std::span<const Draw> draws);

    // How many winning combinations among the first `before` draws are
    // contained in the numbers (five numbers: 0 or 1; more: any 5 of them).
    int containedBefore(std::span<const int> numbers, std::size_t before) const;

private:
    std::unordered_map<std::uint64_t, std::size_t> _firstDraw;
};

} // namespace server

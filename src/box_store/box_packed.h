#pragma once

#include "box_store/box_view.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A value as a box holds it in memory: its encoded bytes in one block. For a
// map whose entry names are all texts, the names are kept once in a shape
// shared by every value with the same names in the same order, and the block
// holds only the entries' values: a key record costs the bytes of its values.
class BoxPacked {
public:
    BoxPacked() = default; // no value (a free slot); not to be viewed

    BoxView view() const { return _shape ? BoxView(_shape.get(), _bytes.get()) : BoxView(_bytes.get()); }
    BoxValue decode() const { return view().decode(); }

private:
    friend class BoxShapes;

    std::shared_ptr<const BoxShape> _shape;
    std::unique_ptr<std::uint8_t[]> _bytes;
};

// Packs the values of one box, sharing shapes among them. A shape lives as long
// as a value uses it; while kMaxShapes distinct sets of names are in use,
// further maps keep their names in their own bytes.
class BoxShapes {
public:
    static constexpr std::size_t kMaxShapes = 1024;

    // `value`: `size` bytes of one value with its type byte, as BoxCodec wrote
    // it or BoxCodec::checkBody accepted it.
    BoxPacked pack(const std::uint8_t* value, std::size_t size);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view names) const { return std::hash<std::string_view>{}(names); }
    };
    struct Span {
        const std::uint8_t* at;
        std::size_t size;
    };

    // The shape of the names gathered in _names, or null when none may be made.
    std::shared_ptr<const BoxShape> shapeOfNames(std::uint32_t count);

    std::unordered_map<std::string, std::weak_ptr<const BoxShape>, Hash, std::equal_to<>> _known;
    std::shared_ptr<const BoxShape> _last;
    std::size_t _missesSincePrune = 0;
    // Scratch of pack(), kept for its capacity.
    std::string _names;
    std::vector<Span> _values;
};

#pragma once

#include "box_store/box_key.h"
#include "box_store/box_value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

struct BoxFrame;

// The live entries of a box in key order, each with the location of its latest
// frame. Lookup by key is O(log n), access by position O(1); inserting a key
// after the greatest key of its kind is O(1) amortised, elsewhere it moves one
// 4-byte slot number per later key.
class BoxIndex {
public:
    struct Entry {
        BoxKey key;
        BoxValue value;
        std::uint64_t offset = 0;
        std::uint32_t length = 0;
    };
    // Where an entry's frame lies; `slot` names the entry for setOffset().
    struct Location {
        std::uint64_t offset;
        std::uint32_t length;
        std::uint32_t slot;
    };
    class Loader;

    std::size_t size() const { return _order.size(); }
    bool empty() const { return _order.empty(); }
    // Precondition: position < size().
    const Entry& at(std::size_t position) const { return _slots[_order[position]]; }
    const Entry* find(const BoxKey& key) const;

    // Inserts the entry or replaces the entry with its key; returns the replaced one.
    std::optional<Entry> put(Entry entry);
    // Removes the entry with `key` and returns it; nothing if absent.
    std::optional<Entry> erase(const BoxKey& key);

    // Every entry's frame location, in file order.
    std::vector<Location> locationsByOffset() const;
    void setOffset(std::uint32_t slot, std::uint64_t offset) { _slots[slot].offset = offset; }

private:
    // The first position whose key is not below `key`.
    std::size_t lowerBound(const BoxKey& key) const;
    std::uint32_t allocate(Entry&& entry);
    void release(std::uint32_t slot);

    std::vector<Entry> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<std::uint32_t> _order; // slot numbers in key order
};

// Builds an index from a log's frames in file order: later frames override
// earlier ones, a deletion removes its key. Frames are matched by hash while
// loading and the key order is established once, at the end.
class BoxIndex::Loader {
public:
    // Applies one frame; true when it made an earlier frame obsolete (it
    // replaced or deleted a live entry).
    bool apply(BoxFrame&& frame);
    BoxIndex finish();

private:
    BoxIndex _index;
    std::vector<bool> _live;
    std::unordered_map<BoxKey, std::uint32_t, BoxKeyHash> _slotOf;
};

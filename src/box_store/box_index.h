#pragma once

#include "box_store/box_key.h"
#include "box_store/box_packed.h"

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
        BoxPacked value;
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
    // Packs a value for an entry of this index (BoxShapes::pack).
    BoxPacked pack(const std::uint8_t* value, std::size_t size) { return _shapes.pack(value, size); }

    // Every entry's frame location, in file order.
    std::vector<Location> locationsByOffset() const;
    void setOffset(std::uint32_t slot, std::uint64_t offset) { _slots[slot].offset = offset; }

private:
    // The first position whose key is not below `key`.
    std::size_t lowerBound(const BoxKey& key) const;
    std::uint32_t allocate(Entry&& entry);
    void release(std::uint32_t slot);

    BoxShapes _shapes;
    std::vector<Entry> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<std::uint32_t> _order; // slot numbers in key order
};

// Builds an index from a log's frames in file order: later frames override
// earlier ones, a deletion removes its key. While keys first appear in
// ascending order (automatic keys, a compacted log) they are found by binary
// search and appended; the first key out of order switches to a hash table,
// and the key order is then established once, at the end.
class BoxIndex::Loader {
public:
    // `logSize` (the bytes to be read) lets the loader size its tables early.
    explicit Loader(std::uint64_t logSize = 0)
        : _logSize(logSize)
    {
    }

    // Applies one frame; true when it made an earlier frame obsolete (it
    // replaced or deleted a live entry).
    bool apply(BoxFrame&& frame);
    BoxIndex finish();

private:
    // The slot of `key`, live or deleted, or kNone.
    std::uint32_t slotOf(const BoxKey& key) const;
    void switchToHashing();
    void reserveFor(std::uint64_t bytesRead);

    static constexpr std::uint32_t kNone = UINT32_MAX;

    // Every key seen, each in one slot; a deleted key keeps its slot (marked
    // dead) so that a later frame can bring it back.
    std::uint64_t _logSize;
    BoxIndex _index;
    std::vector<bool> _live;
    bool _sorted = true;                                           // _index._order is in key order
    std::unordered_map<BoxKey, std::uint32_t, BoxKeyHash> _slotOf; // once not sorted
};

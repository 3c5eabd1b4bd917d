#include "box_store/box_index.h"

#include "box_store/box_log_reader.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <stdexcept>

// The pointer leads into _slots, so use it only until the next put() or erase(), which may
// reallocate the vector or reset the slot.
const BoxIndex::Entry* BoxIndex::find(const BoxKey& key) const
{
    const std::size_t position = lowerBound(key);
    if (position < _order.size() && _slots[_order[position]].key == key) {
        return &_slots[_order[position]];
    }
    return nullptr;
}

std::size_t BoxIndex::lowerBound(const BoxKey& key) const
{
    // Most new keys come after every existing key (automatic keys).
    if (_order.empty() || _slots[_order.back()].key < key) {
        return _order.size();
    }
    const auto it = std::lower_bound(_order.begin(), _order.end(), key,
                                     [this](std::uint32_t slot, const BoxKey& k) { return _slots[slot].key < k; });
    return static_cast<std::size_t>(it - _order.begin());
}

std::uint32_t BoxIndex::allocate(Entry&& entry)
{
    if (!_freeSlots.empty()) {
        const std::uint32_t slot = _freeSlots.back();
        _freeSlots.pop_back();
        _slots[slot] = std::move(entry);
        return slot;
    }
    // The highest slot number given out here is UINT32_MAX - 1, so none equals the loader's kNone.
    if (_slots.size() >= std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("box index is full");
    }
    _slots.push_back(std::move(entry));
    return static_cast<std::uint32_t>(_slots.size() - 1);
}

void BoxIndex::release(std::uint32_t slot)
{
    // Keep the slot's storage small until it is reused.
    _slots[slot].value = BoxPacked();
    _slots[slot].key = BoxKey(0U);
    _freeSlots.push_back(slot);
}

std::optional<BoxIndex::Entry> BoxIndex::put(Entry entry)
{
    const std::size_t position = lowerBound(entry.key);
    if (position < _order.size() && _slots[_order[position]].key == entry.key) {
        Entry& existing = _slots[_order[position]];
        std::optional<Entry> replaced(std::move(existing));
        existing = std::move(entry);
        return replaced;
    }
    // Room first, so that nothing fails once the slot is taken; growing by
    // half at a time (a reserve of one more would copy the order per entry).
    if (_order.size() == _order.capacity()) {
        _order.reserve(_order.size() + std::max<std::size_t>(_order.size() / 2, 16));
    }
    const std::uint32_t slot = allocate(std::move(entry));
    _order.insert(_order.begin() + static_cast<std::ptrdiff_t>(position), slot);
    return std::nullopt;
}

std::optional<BoxIndex::Entry> BoxIndex::erase(const BoxKey& key)
{
    const std::size_t position = lowerBound(key);
    if (position == _order.size() || _slots[_order[position]].key != key) {
        return std::nullopt;
    }
    const std::uint32_t slot = _order[position];
    std::optional<Entry> removed(std::move(_slots[slot]));
    _order.erase(_order.begin() + static_cast<std::ptrdiff_t>(position));
    release(slot);
    return removed;
}

std::vector<BoxIndex::Location> BoxIndex::locationsByOffset() const
{
    std::vector<Location> locations;
    locations.reserve(_order.size());
    for (const std::uint32_t slot : _order) {
        locations.push_back({_slots[slot].offset, _slots[slot].length, slot});
    }
    const auto byOffset = [](const Location& a, const Location& b) {
        return a.offset < b.offset;
    };
    // Entries written in key order are already in file order, and this linear check then saves the
    // sort.
    if (!std::is_sorted(locations.begin(), locations.end(), byOffset)) {
        std::sort(locations.begin(), locations.end(), byOffset);
    }
    return locations;
}

std::uint32_t BoxIndex::Loader::slotOf(const BoxKey& key) const
{
    if (!_sorted) {
        const auto found = _slotOf.find(key);
        return found == _slotOf.end() ? kNone : found->second;
    }
    // _order still lists dead slots during loading, so a deleted key is found here as well.
    const std::size_t position = _index.lowerBound(key);
    if (position < _index._order.size() && _index._slots[_index._order[position]].key == key) {
        return _index._order[position];
    }
    return kNone;
}

void BoxIndex::Loader::switchToHashing()
{
    // From here on _order lists slots by arrival, and lookups use the table, which takes over dead
    // keys too.
    _sorted = false;
    _slotOf.reserve(_index._order.size() * 2);
    for (const std::uint32_t slot : _index._order) {
        _slotOf.emplace(_index._slots[slot].key, slot);
    }
}

void BoxIndex::Loader::reserveFor(std::uint64_t bytesRead)
{
    // Extrapolate the keys seen so far to the whole log, with some margin.
    const std::uint64_t seen = _index._slots.size();
    // Dividing first keeps the products small. With 1024 keys in the first 300000 of 1000000
    // bytes, 3 * 1024 = 3072 plus 100000 * 1024 / 300000 = 341 gives 3413, and a sixteenth more
    // makes 3626.
    const std::uint64_t expected = _logSize / bytesRead * seen + _logSize % bytesRead * seen / bytesRead;
    const auto slots = static_cast<std::size_t>(std::min<std::uint64_t>(expected + expected / 16, UINT32_MAX));
    _index._slots.reserve(slots);
    _index._order.reserve(slots);
    _live.reserve(slots);
}

bool BoxIndex::Loader::apply(BoxFrame&& frame)
{
    const std::uint32_t slot = slotOf(frame.key);
    if (slot != kNone) {
        Entry& entry = _index._slots[slot];
        const bool wasLive = _live[slot];
        if (frame.value != nullptr) {
            entry.value = _index.pack(frame.value, frame.valueSize);
            entry.offset = frame.offset;
            entry.length = frame.length;
            _live[slot] = true;
        } else {
            entry.value = BoxPacked();
            _live[slot] = false;
        }
        return wasLive;
    }
    if (frame.value == nullptr) {
        return false;
    }
    if (_sorted && !_index._order.empty() && frame.key < _index._slots[_index._order.back()].key) {
        switchToHashing();
    }
    const auto newSlot = static_cast<std::uint32_t>(_index._slots.size());
    if (!_sorted) {
        _slotOf.emplace(frame.key, newSlot);
    }
    _index._slots.push_back(
        {std::move(frame.key), _index.pack(frame.value, frame.valueSize), frame.offset, frame.length});
    _index._order.push_back(newSlot);
    _live.push_back(true);
    if (_index._slots.size() == 1024 && _logSize > 0) {
        reserveFor(frame.offset + frame.length);
    }
    return false;
}

BoxIndex BoxIndex::Loader::finish()
{
    BoxIndex index = std::move(_index);
    // Must come before release() and the sort: release() resets keys to 0, and the sort may
    // compare only live ones.
    std::erase_if(index._order, [this](std::uint32_t slot) { return !_live[slot]; });
    for (std::uint32_t slot = 0; slot < _live.size(); ++slot) {
        if (!_live[slot]) {
            index.release(slot);
        }
    }
    if (!_sorted) {
        std::sort(index._order.begin(), index._order.end(),
                  [&index](std::uint32_t a, std::uint32_t b) { return index._slots[a].key < index._slots[b].key; });
    }
    _slotOf.clear();
    _live.clear();
    _sorted = true;
    assert(index._order.size() + index._freeSlots.size() == index._slots.size());
    return index;
}

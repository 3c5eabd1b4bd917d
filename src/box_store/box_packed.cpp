#include "box_store/box_packed.h"

#include "box_store/box_codec.h"
#include "box_store/box_format.h"

#include <cstring>

namespace {

std::unique_ptr<std::uint8_t[]> copyOf(const std::uint8_t* bytes, std::size_t size)
{
    auto block = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    std::memcpy(block.get(), bytes, size);
    return block;
}

} // namespace

BoxPacked BoxShapes::pack(const std::uint8_t* value, std::size_t size)
{
    BoxPacked packed;
    const std::uint32_t count = *value == BoxFormat::kMap ? BoxCodec::loadU32(value + 1) : 0;
    if (count > 0) {
        _names.clear();
        _values.clear();
        const std::uint8_t* p = value + 5;
        bool textNames = true;
        std::size_t valueBytes = 0;
        for (std::uint32_t i = 0; i < count && textNames; ++i) {
            const std::uint8_t* name = p;
            const std::uint8_t* entry = BoxCodec::skipValue(name);
            p = BoxCodec::skipValue(entry);
            textNames = *name == BoxFormat::kText;
            _names.append(reinterpret_cast<const char*>(name), static_cast<std::size_t>(entry - name));
            _values.push_back({entry, static_cast<std::size_t>(p - entry)});
            valueBytes += static_cast<std::size_t>(p - entry);
        }
        if (textNames) {
            packed._shape = shapeOfNames(count);
        }
        if (packed._shape) {
            packed._bytes = std::make_unique_for_overwrite<std::uint8_t[]>(valueBytes);
            std::uint8_t* out = packed._bytes.get();
            for (const Span& span : _values) {
                std::memcpy(out, span.at, span.size);
                out += span.size;
            }
            return packed;
        }
    }
    packed._bytes = copyOf(value, size);
    return packed;
}

std::shared_ptr<const BoxShape> BoxShapes::shapeOfNames(std::uint32_t count)
{
    // Values of one box mostly share one set of names: try the last one first.
    if (_last && _last->count == count && _last->names == _names) {
        return _last;
    }
    if (const auto known = _known.find(std::string_view(_names)); known != _known.end()) {
        if (auto shape = known->second.lock()) {
            _last = shape;
            return shape;
        }
    }
    if (_known.size() >= kMaxShapes) {
        // Forget the shapes no value uses any more, once per kMaxShapes misses.
        if (++_missesSincePrune < kMaxShapes) {
            return nullptr;
        }
        _missesSincePrune = 0;
        std::erase_if(_known, [](const auto& entry) { return entry.second.expired(); });
        if (_known.size() >= kMaxShapes) {
            return nullptr;
        }
    }
    auto shape = std::make_shared<const BoxShape>(BoxShape{_names, count});
    _known.insert_or_assign(_names, shape);
    _last = shape;
    return shape;
}

/*
 * Owns the open boxes in a map keyed by lower-cased name. Opening, querying and closing all lower
 * the name first, so names differing only in ASCII case reach the same box.
 */
#include "box_store/box_store.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace {

std::string lowerCase(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

BoxStore::BoxStore(std::filesystem::path folder)
    : _folder(std::move(folder))
{
}

BoxStore::~BoxStore()
{
    closeAll();
}

void BoxStore::setLogSink(BoxLogSink sink)
{
    _sink = std::move(sink);
}

void BoxStore::log(std::string_view line) const
{
    if (_sink) {
        _sink(line);
    } else {
        std::cerr << line << '\n';
    }
}

Box& BoxStore::openBox(std::string_view name)
{
    std::string key = lowerCase(name);
    if (const auto it = _boxes.find(key); it != _boxes.end()) {
        return *it->second;
    }
    // The callback goes through log(), which looks at the sink on every call, so a later
    // setLogSink() also applies here. If construction throws, the map is unchanged; the key is
    // moved only afterwards.
    auto box = std::make_unique<Box>(_folder, key, [this](std::string_view line) { log(line); });
    return *_boxes.emplace(std::move(key), std::move(box)).first->second;
}

bool BoxStore::isOpen(std::string_view name) const
{
    return _boxes.find(lowerCase(name)) != _boxes.end();
}

void BoxStore::close(std::string_view name)
{
    if (const auto it = _boxes.find(lowerCase(name)); it != _boxes.end()) {
        _boxes.erase(it);
    }
}

void BoxStore::closeAll()
{
    _boxes.clear();
}

#pragma once

#include <array>
#include <span>

namespace server::ServiceTexts {

// One text of the service: its identifier and its forms in pt, en, fr, de, it, es (UTF-8).
struct CatalogueEntry {
    const char* id;
    std::array<const char*, 6> texts;
};

std::span<const CatalogueEntry> catalogue();

} // namespace server::ServiceTexts

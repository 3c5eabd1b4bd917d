#pragma once

#include "engines/engine.h"

#include <QString>

#include <span>

namespace server {

// The service's engines, in the order every answer lists them:
// nn1 (frequency), nn4 (gap), nn3 (anti-crowding), ens1 (ensemble) and the
// uniform "baseline" every other engine is measured against.
namespace EngineCatalogue {

std::span<const Engine> all();
// nullptr when no engine has that id.
const Engine* find(const QString& id);
// The engine behind key generation and behind "auto": anti-crowding.
const Engine& generator();

} // namespace EngineCatalogue

} // namespace server

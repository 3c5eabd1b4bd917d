#pragma once

#include "domain/addon_result.h"
#include "domain/draw.h"

#include <vector>

namespace server {

class Database;

// Reads the draw history and the add-on codes out of the database.
class DrawStore {
public:
    explicit DrawStore(Database& db)
        : _db(db)
    {
    }

    // Oldest first, with their prize breakdowns.
    std::vector<Draw> loadDraws();
    // Newest first, then by position.
    std::vector<AddonResult> loadAddonResults();

private:
    Database& _db;
};

} // namespace server

#pragma once

#include "domain/data_snapshot.h"

#include <memory>
#include <mutex>

namespace server {

class Database;

// Hands the current snapshot to request threads and replaces it when the
// stored data change (an operator import by another process).
class SnapshotHolder {
public:
    explicit SnapshotHolder(Database& db)
        : _db(db)
    {
    }

    std::shared_ptr<const DataSnapshot> current() const;
    // Reads the data again and installs a new snapshot.
    void reload();
    // Reloads when the stored data revision differs from the snapshot's; true when it did.
    bool refreshIfChanged();

private:
    Database& _db;
    mutable std::mutex _mutex;
    std::shared_ptr<const DataSnapshot> _snapshot;
};

} // namespace server

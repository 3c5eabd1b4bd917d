/*
 * Keeps one immutable snapshot behind a shared pointer: readers copy the pointer, and a reload
 * builds a replacement and swaps it in. A reader that holds the old snapshot keeps it alive until
 * it lets go.
 */
#include "domain/snapshot_holder.h"

#include "storage/database.h"
#include "storage/draw_store.h"
#include "storage/meta.h"

namespace server {

std::shared_ptr<const DataSnapshot> SnapshotHolder::current() const
{
    std::lock_guard guard(_mutex);
    return _snapshot;
}

void SnapshotHolder::reload()
{
    qint64 revision = 0;
    std::vector<Draw> draws;
    std::vector<AddonResult> addonResults;
    {
        // One database lock covers the revision and both loads.
        auto guard = _db.lock();
        revision = Meta::dataRevision(_db);
        DrawStore store(_db);
        draws = store.loadDraws();
        addonResults = store.loadAddonResults();
    }
    // Built before _mutex is taken, so readers wait only for the pointer swap.
    auto snapshot = std::make_shared<const DataSnapshot>(std::move(draws), std::move(addonResults), revision);
    std::lock_guard guard(_mutex);
    _snapshot = std::move(snapshot);
}

bool SnapshotHolder::refreshIfChanged()
{
    const qint64 stored = Meta::dataRevision(_db);
    const auto snapshot = current();
    if (snapshot && snapshot->revision() == stored)
        return false;
    reload();
    return true;
}

} // namespace server

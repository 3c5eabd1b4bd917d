#pragma once

#include "services/local_database.h"

class ApiService;

#include <QCoroTask>

// Brings the user's cloud keys into the local key box, incrementally since the
// last synchronisation. One run at a time.
class KeySyncService {
public:
    static KeySyncService& instance();

    // Brings the keys of `api` into `database`.
    KeySyncService(ApiService& api, LocalDatabase& database)
        : _api(api)
        , _database(database)
    {
    }

    // The number of keys newly added (0 also when another run is in progress or on failure).
    QCoro::Task<int> syncKeys();
    bool isSyncing() const { return _syncing; }

    // Reports a key just kept in the local box, with its stored creation time,
    // and marks it delivered when the service kept it for the signed-in user;
    // otherwise the upward synchronisation sends it at the next start.
    // True when delivered.
    QCoro::Task<bool> submitNewKey(LocalDatabase::StoredKey stored);

private:
    ApiService& _api;
    LocalDatabase& _database;
    bool _syncing = false;
};

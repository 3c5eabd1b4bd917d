#pragma once

#include <QCoroTask>

// Brings the user's cloud keys into the local key box, incrementally since the
// last synchronisation. One run at a time.
class KeySyncService {
public:
    static KeySyncService& instance();
    static void resetForTests();

    // The number of keys newly added (0 also when another run is in progress or on failure).
    QCoro::Task<int> syncKeys();
    bool isSyncing() const { return _syncing; }

private:
    bool _syncing = false;
};

#pragma once

#include "models/generated_key.h"
#include "services/local_database.h"

#include <QString>

#include <optional>

// What became of a key the user was just given.
struct KeepResult {
    enum class Outcome { Kept, NotKept };
    Outcome outcome = Outcome::NotKept;
    // Why the key box refused it (the error's text); empty when kept.
    QString reason;
    // The key as stored, with its position in the box and its stored creation time; set when kept.
    std::optional<LocalDatabase::StoredKey> stored;

    bool kept() const { return outcome == Outcome::Kept; }
};

namespace KeepKey {

// Keeps a key just made (on this device or by the service's engines, by its
// source) in the local key box and reports it in the background with the
// creation time it is stored with; a report not delivered stays pending for
// the next synchronisation. A key the box refuses is still reported once, so
// that the engines learn from it and a signed-in user finds it in the cloud
// history; the caller says it was not kept. Never throws.
KeepResult keep(const GeneratedKey& key);

} // namespace KeepKey

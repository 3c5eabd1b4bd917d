#pragma once

#include "models/favorite_key.h"
#include "models/generated_key.h"

#include <QList>
#include <QString>

// The user's personal keys as the pages change them: every change is kept in
// the personal-key box, and the service hears of the whole set in the
// background (only the keys' fingerprints leave the device).
namespace PersonalKeys {

struct SaveResult {
    enum class Outcome { Saved, AlreadySaved, NotSaved };
    Outcome outcome = Outcome::NotSaved;
    // Why the box refused it (the error's text); empty otherwise.
    QString reason;
};

// Keeps a generated key as a personal key, created now, unless the same
// numbers and stars are kept already. Never throws.
SaveResult save(const GeneratedKey& key);

// Tells the service which personal keys this device holds; the answer is not awaited.
void report(const QList<FavoriteKey>& keys);

} // namespace PersonalKeys

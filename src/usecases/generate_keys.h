#pragma once

#include "models/date_time.h"
#include "models/engine_choice.h"
#include "models/generated_key.h"
#include "models/key_explanation.h"
#include "usecases/keep_key.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

// Keys asked of the service's engines: each one that comes back is kept
// (KeepKey) before the caller sees it, so none is lost even when the page that
// asked has gone; the keys on show are remembered for an hour.
namespace GenerateKeys {

// One request's outcome: the key the engines made (none when the request
// brought nothing) and what became of keeping it.
struct Generated {
    std::optional<GeneratedKey> key;
    KeepResult keeping;

    // A key came back but the key box refused it.
    bool notKept() const { return key && !keeping.kept(); }
};

// Sends the user's identity (the e-mail kept on this device) with the next requests.
void identifyUser();

QCoro::Task<Generated> simple(QString engine);
// One key of a multiple bet of `numbers` numbers and `stars` stars.
QCoro::Task<Generated> multiple(int numbers, int stars, QString engine);

// The engines to choose from: those the service offers with their hit rates
// and the best one marked, or, when they cannot be fetched, those of the last
// list kept, without figures (offline). A fresh list is kept for next time.
QCoro::Task<EngineChoice> engineOffer();

// Why each ball of a key came out; none when the service cannot say.
QCoro::Task<std::optional<KeyExplanation>> explain(QList<int> numbers, QList<int> stars, QString engine);

// Whether keys remembered at `written` are still shown at `now`: less than one whole hour before.
bool isFresh(const DateTime& written, const DateTime& now);
// Remembers the keys on show (none forgets them).
void remember(const QList<GeneratedKey>& keys);
// The keys remembered, when still fresh at `now`; none otherwise. A damaged
// cache is logged and yields none.
QList<GeneratedKey> recall(const DateTime& now);

} // namespace GenerateKeys

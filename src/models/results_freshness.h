#pragma once

#include "models/date_time.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// Whether the newest draw held is the newest one the calendar says has been
// drawn: draws are due once their results can be expected (kResultsDelayHours
// after the 20:00 draw), and every due draw after the newest held one is missing.
namespace ResultsFreshness {

// The usual time between a draw (20:00 local) and its results.
constexpr int kResultsDelayHours = 4;

enum class Game {
    EuroMillions, // every Tuesday and Friday
    M1lhao,       // with each EuroMillions draw, and from 2025-07-26 on the last Friday of each month only
};

struct Status {
    // The date of the newest draw held.
    QDate newestHeld;
    // The scheduled draws after it whose results are due, oldest first.
    QList<QDate> missing;

    bool isCurrent() const { return missing.isEmpty(); }
    // Whether the draw of `day` is among the missing ones: its result is not known yet.
    bool isMissing(const QDate& day) const { return missing.contains(day); }
};

// The draw days of `game` after `after` whose results are due at `now`, oldest first.
QList<QDate> dueDrawsAfter(const QDate& after, const DateTime& now, Game game = Game::EuroMillions);
Status check(const QDate& newestHeld, const DateTime& now, Game game = Game::EuroMillions);

// "Resultados não atualizados desde 21/08/2026: faltam 3 sorteios." — empty when current.
QString notice(const Status& status);

} // namespace ResultsFreshness

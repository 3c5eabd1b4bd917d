#pragma once

#include "domain/draw.h"

#include <QJsonObject>

namespace server {

// The wire forms of a draw. Unknown facts (jackpot, machine, ball set) are
// left out rather than sent as null or invented.
namespace DrawJson {

// An entry of the draw list: draw_number (cumulative), draw_number_formatted
// (NNN/YYYY), draw_date, n1..n5, s1, s2, numbers, stars and, when known,
// jackpot_euros, machine, ball_set; and prizes: the breakdown (PrizeBreakdown's
// JSON form), null while it is not published.
QJsonObject entry(const Draw& draw);

// The latest-draw answer: the entry plus latest_draw_number (NNN/YYYY) and latest_draw_date.
QJsonObject latest(const Draw& draw);

// The prize answer of one draw: its date and numbers, "known", and when known
// the breakdown's tiers, jackpot_outcome and winners_known.
QJsonObject prizes(const Draw& draw);

} // namespace DrawJson

} // namespace server

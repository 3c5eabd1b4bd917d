#pragma once

#include "domain/draw.h"

#include <QDate>
#include <QJsonObject>

#include <span>

namespace server {

// The statistics answer for the draws on or after a start date: counts, gaps
// and last appearances per number and star, pairs, triplets, sums (with a
// histogram beside what fair draws give), odd/even
// splits and the spread over number ranges.
//
// "gap" and "last_seen" describe the most recent appearance in the whole
// history (every period ends at the latest draw, so they do not depend on the
// period); for a star, only draws in which it could come out are counted.
// Star rankings compare counts with the count expected from the draws in
// which each star existed, so stars 10-12 are not ranked low for draws held
// before they were introduced.
namespace DrawStatistics {

// draws: the whole history, oldest first.
QJsonObject build(std::span<const Draw> draws, const QDate& from);

} // namespace DrawStatistics

} // namespace server

#pragma once

#include "domain/draw.h"

#include <QDate>
#include <QJsonObject>

#include <optional>
#include <span>

namespace server {

// The statistics answer for the draws on or after a start date: counts, gaps
// and last appearances per number and star, pairs, triplets, sums (with a
// histogram beside what fair draws give), odd/even
// splits and the spread over number ranges.
//
// "gap" and "last_seen" describe the most recent appearance in the history as
// it stood at the end of the period (the latest draw unless an end date is
// given); for a star, only draws in which it could come out are counted.
// Star rankings compare counts with the count expected from the draws in
// which each star existed, so stars 10-12 are not ranked low for draws held
// before they were introduced; "stars.eras" gives the same per star range
// (1-9, 1-11, 1-12) for the part of the period each range covers.
namespace DrawStatistics {

// draws: the whole history, oldest first. The period holds the draws from
// `from` to `until` (both included; without `until`, to the latest draw).
QJsonObject build(std::span<const Draw> draws, const QDate& from, const std::optional<QDate>& until = std::nullopt);

} // namespace DrawStatistics

} // namespace server

#pragma once

#include "domain/draw.h"

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <span>

namespace server {

class Engine;
class PastCombinations;

// Why an engine would pick each ball of a key, from the real draw history:
// how often the ball came out, how long ago, where it stands in the engine's
// weighting, and the honest odds.
//
// "confidence" is the ball's percentile rank (0..1, ties at the middle) in
// the engine's weights for the next draw: how strongly that engine prefers
// it. It is not a chance of being drawn, which is the same for every ball.
namespace BallExplanation {

// draws: the whole history, oldest first; target: the date of the next draw;
// language: the reasons' language (pt, en, fr, de, it, es).
QJsonObject explain(std::span<const Draw> draws, const PastCombinations& past, const Engine& engine,
                    const QDate& target, std::span<const int> numbers, std::span<const int> stars,
                    const QString& language);

} // namespace BallExplanation

} // namespace server

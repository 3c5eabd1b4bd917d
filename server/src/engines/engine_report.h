#pragma once

#include "domain/draw.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <span>

namespace server {

class Backtest;
class Engine;

// The wire forms of the engines and of their backtest. Every figure comes
// from one Backtest, so the engine list, the best engine, the scientific
// comparison and the battle agree with each other.
namespace EngineReport {

// draws: the history the backtest ran over; language: that of the texts for
// people (names, descriptions, conclusions), pt, en, fr, de, it or es.
QJsonArray engines(const Backtest& backtest, std::span<const Draw> draws, const QString& language);
// The offered engine with the highest hit rate (the first listed on a tie),
// with whether it does better than chance.
QJsonObject best(const Backtest& backtest, const QString& language);
// The engine a request names: a listed engine by its id; "auto", no id or an
// id no engine has: the best engine above (anti-crowding when none is offered).
const Engine& chosen(const Backtest& backtest, const std::optional<QString>& engineId);
QJsonObject comparison(const Backtest& backtest, std::span<const Draw> draws, const QString& language);
// The latest `limit` scored draws, newest first.
QJsonArray battleDraws(const Backtest& backtest, std::span<const Draw> draws, int limit);
// drawIndex must be a scored draw.
QJsonObject battle(const Backtest& backtest, std::span<const Draw> draws, std::size_t drawIndex,
                   const QString& language);

} // namespace EngineReport

} // namespace server

#pragma once

#include "models/draw_record.h"

#include <QList>
#include <QPair>

// Figures the first-launch guides show from the draw history kept on this computer.
namespace TourFigures {

// The `count` numbers drawn most often, with how often, most first (a tie
// goes to the smaller number).
QList<QPair<int, int>> mostDrawnNumbers(const QList<DrawRecord>& draws, int count);

} // namespace TourFigures

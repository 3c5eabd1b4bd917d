#pragma once

#include "models/draw_record.h"

#include <QList>

class QWidget;

// The illustrations of the guided tour's pages: what a key, the engines, the
// history and the statistics look like. Only the statistics use real figures
// (the most drawn numbers of `draws`); with too few draws they show the
// design's example, marked as one.
namespace TourExamples {

QWidget* keyGeneration();
QWidget* engines();
QWidget* history();
QWidget* stats(const QList<DrawRecord>& draws);

} // namespace TourExamples

#pragma once

#include "models/results_freshness.h"

class QWidget;

namespace ResultsNotice {

// A warning card saying the results held are behind the draw calendar (its
// text labelled "resultsStaleNotice"); nullptr while they are current.
QWidget* forStatus(const ResultsFreshness::Status& status);

} // namespace ResultsNotice

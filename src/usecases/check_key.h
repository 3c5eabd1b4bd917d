#pragma once

#include "models/key_check.h"

#include <QList>

// "Has this key ever won?" over the draws kept on this device (offline too).
namespace CheckKey {

// A multiple bet counts as its single keys; an invalid key checks no draw.
KeptHistoryCheck againstKeptHistory(const QList<int>& numbers, const QList<int>& stars);

} // namespace CheckKey

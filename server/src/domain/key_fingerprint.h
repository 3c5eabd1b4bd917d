#pragma once

#include <QString>

namespace server {

// The order-independent fingerprint of a personal key: the sorted numbers
// joined by "-", "_", the sorted stars joined by "-" (3-17-22-40-45_2-9). A
// personal key may be a multiple bet within the game's limits (BetLimits):
// 3-8-17-22-31-40-45_2-9.
namespace KeyFingerprint {

// Distinct ascending numbers 1..50 and stars 1..12, in counts the game allows.
bool isValid(const QString& fingerprint);

} // namespace KeyFingerprint

} // namespace server

#pragma once

#include <QString>

namespace server {

// The order-independent fingerprint of a personal key: the sorted numbers
// joined by "-", "_", the sorted stars joined by "-" (3-17-22-40-45_2-9).
namespace KeyFingerprint {

bool isValid(const QString& fingerprint);

} // namespace KeyFingerprint

} // namespace server

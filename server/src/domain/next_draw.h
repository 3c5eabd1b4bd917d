#pragma once

#include <QDate>

#include <cstdint>

namespace server {

// The date of the next draw after a moment (local time, Tuesday or Friday).
namespace NextDraw {

QDate after(std::int64_t nowMicros);

} // namespace NextDraw

} // namespace server

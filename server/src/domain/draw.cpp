/*
 * Formats a draw's identifier and answers membership questions by comparing against its few stored
 * balls.
 */
#include "domain/draw.h"

#include <algorithm>

namespace server {

QString Draw::formattedNumber() const
{
    // Pads only the number: 7 in 2025 gives 007/2025.
    return QStringLiteral("%1/%2").arg(numberInYear, 3, 10, QLatin1Char('0')).arg(date.year());
}

bool Draw::hasNumber(int n) const
{
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

bool Draw::hasStar(int s) const
{
    return s == stars[0] || s == stars[1];
}

} // namespace server

#include "domain/key_fingerprint.h"

#include "domain/bet_limits.h"

#include <QStringList>

namespace server::KeyFingerprint {

namespace {

// The longest fingerprint of a bet the game allows is well under this.
constexpr int kMaxLength = 80;

// Ascending distinct integers in [1, max] written in decimal without signs or
// leading zeros, joined by "-"; empty on anything else.
std::vector<int> ascending(const QString& text, int max)
{
    std::vector<int> values;
    int previous = 0;
    for (const QString& part : text.split(QLatin1Char('-'))) {
        if (part.isEmpty() || part.size() > 2 || part.startsWith(QLatin1Char('0')))
            return {};
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value <= previous || value > max)
            return {};
        for (const QChar c : part)
            if (!c.isDigit() || c.unicode() > '9')
                return {};
        values.push_back(value);
        previous = value;
    }
    return values;
}

} // namespace

bool isValid(const QString& fingerprint)
{
    if (fingerprint.size() > kMaxLength)
        return false;
    const QStringList halves = fingerprint.split(QLatin1Char('_'));
    if (halves.size() != 2)
        return false;
    const std::vector<int> numbers = ascending(halves[0], 50);
    const std::vector<int> stars = ascending(halves[1], 12);
    const int n = static_cast<int>(numbers.size());
    const int s = static_cast<int>(stars.size());
    return n >= BetLimits::kMinNumbers && n <= BetLimits::kMaxNumbers && s >= BetLimits::kMinStars &&
           s <= BetLimits::maxStarsFor(n);
}

} // namespace server::KeyFingerprint

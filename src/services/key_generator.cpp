/*
 * Draws a random key on the device by collecting distinct values from one process-wide engine and
 * packing them with the current date into a GeneratedKey.
 */
#include "services/key_generator.h"

#include <algorithm>
#include <set>

std::mt19937_64& KeyGenerator::engine()
{
    static std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return engine;
}

QList<int> KeyGenerator::drawDistinct(std::mt19937_64& engine, int n, int max)
{
    std::uniform_int_distribution<int> pick(1, max);
    std::set<int> chosen;
    // A repeated value leaves the set's size unchanged and is drawn again, so n must not exceed
    // max.
    while (static_cast<int>(chosen.size()) < n) {
        chosen.insert(pick(engine));
    }
    return QList<int>(chosen.begin(), chosen.end());
}

GeneratedKey KeyGenerator::generateSimple()
{
    // Read once, so the date, creation time and target draw agree even around midnight.
    const DateTime now = DateTime::now();
    GeneratedKey::Fields f;
    f.numbers = drawDistinct(engine(), 5, 50);
    f.stars = drawDistinct(engine(), 2, 12);
    f.date = now.toDateString();
    f.source = QStringLiteral("local");
    f.createdAt = now;
    f.targetDrawDate = GeneratedKey::getNextDrawDate(now);
    return GeneratedKey(std::move(f));
}

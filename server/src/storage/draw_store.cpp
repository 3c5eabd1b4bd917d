/*
 * Loads the stored draws and add-on codes whole into memory. Fields are read by their position in
 * the SELECT, so the column list and the indexes must change together.
 */
#include "storage/draw_store.h"

#include "storage/database.h"

namespace server {

std::vector<Draw> DrawStore::loadDraws()
{
    // Declared before the query so that the query is destroyed first, while the guard is still
    // held.
    auto guard = _db.lock();
    auto query = _db.prepare("SELECT draw_number, draw_date, number_in_year, n1, n2, n3, n4, n5, s1, s2, "
                             "jackpot_euros, machine, ball_set FROM draws ORDER BY draw_number");
    std::vector<Draw> draws;
    while (query.step()) {
        Draw draw;
        draw.drawNumber = query.integer(0);
        draw.date = QDate::fromString(query.text(1), Qt::ISODate);
        draw.numberInYear = query.integer(2);
        for (int i = 0; i < 5; ++i)
            draw.numbers[static_cast<std::size_t>(i)] = query.integer(3 + i);
        draw.stars = {query.integer(8), query.integer(9)};
        draw.jackpotEuros = query.optionalInt64(10);
        draw.machine = query.optionalText(11);
        draw.ballSet = query.optionalText(12);
        draws.push_back(std::move(draw));
    }
    return draws;
}

std::vector<AddonResult> DrawStore::loadAddonResults()
{
    auto guard = _db.lock();
    // draw_date is text, so newest first relies on the year-month-day form. Codes of different
    // countries with equal date and position come in no fixed order.
    auto query = _db.prepare("SELECT country, draw_date, draw_number, position, code, code_key FROM addon_codes "
                             "ORDER BY draw_date DESC, position ASC");
    std::vector<AddonResult> results;
    while (query.step())
        results.push_back(
            {query.text(0), query.text(1), query.optionalText(2), query.integer(3), query.text(4), query.text(5)});
    return results;
}

} // namespace server

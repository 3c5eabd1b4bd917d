#include "storage/draw_store.h"

#include "storage/database.h"

#include <map>

namespace server {

namespace {

// Adds the stored breakdowns and outcomes to the draws (oldest first) and
// takes the jackpot of a won draw from its breakdown.
void loadPrizes(Database& db, std::vector<Draw>& draws)
{
    std::map<QString, PrizeBreakdown> byDate;
    auto tiers = db.prepare("SELECT draw_date, tier, winners, prize_cents FROM draw_prizes ORDER BY draw_date, tier");
    while (tiers.step())
        byDate[tiers.text(0)].tiers.append({tiers.integer(1), tiers.optionalInt64(2), tiers.optionalInt64(3)});
    auto outcomes = db.prepare("SELECT draw_date, jackpot_outcome FROM draw_outcomes");
    std::map<QString, PrizeBreakdown::Outcome> outcomeByDate;
    while (outcomes.step())
        outcomeByDate[outcomes.text(0)] = PrizeBreakdown::outcomeOf(outcomes.text(1));
    for (Draw& draw : draws) {
        const QString date = draw.date.toString(Qt::ISODate);
        const auto it = byDate.find(date);
        if (it == byDate.end())
            continue;
        PrizeBreakdown& prizes = it->second;
        if (const auto outcome = outcomeByDate.find(date); outcome != outcomeByDate.end()) {
            prizes.outcome = outcome->second;
        } else if (const auto* top = prizes.find(1); top && top->winners) {
            // A breakdown imported without its outcome: what its first tier says.
            prizes.outcome = *top->winners > 0 ? PrizeBreakdown::Outcome::Won : PrizeBreakdown::Outcome::RolledOver;
        }
        if (const auto won = prizes.jackpotWonCents())
            draw.jackpotEuros = (*won + 50) / 100;
        draw.prizes = std::move(prizes);
    }
}

} // namespace

std::vector<Draw> DrawStore::loadDraws()
{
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
    loadPrizes(_db, draws);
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

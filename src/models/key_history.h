#pragma once

#include "models/date_time.h"
#include "models/draw_record.h"
#include "models/draw_result.h"
#include "models/generated_key.h"
#include "models/prize_breakdown.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// Official draws by calendar date, for the lookups of the key history: the
// draw a key was made for, its jackpot and its identifiers. Filled from the
// local draw history and from the service's list of recent draws.
class DrawsByDate {
public:
    // Draws whose date is not a calendar date are left out; a later draw of
    // the same date replaces an earlier one.
    void add(const QList<DrawRecord>& draws);
    const DrawRecord* find(const QDate& date) const;
    int size() const { return static_cast<int>(_byDate.size()); }

private:
    QHash<QDate, DrawRecord> _byDate;
};

// What a key matched in the draw it was made for, and the prizes it won there:
// a multiple bet as the single keys it stands for, each tier with how many of
// them won it, and what they were paid when the draw's breakdown is known.
struct OwnDrawResult {
    QDate drawDate;
    std::optional<QString> drawNumber;
    std::uint64_t numbersHit = 0; // bit n for number n of the key that was drawn
    std::uint16_t starsHit = 0;   // bit s for star s
    std::optional<int> tier;      // the best tier won, none when nothing was won
    TierCounts keysByTier{};      // single keys that won each tier
    bool multiple = false;        // the key is a multiple bet
    bool prizesKnown = false;     // the draw's breakdown is held
    // What those single keys were paid; none while the breakdown (or an amount won) is not known.
    std::optional<std::int64_t> prizeCents;
    bool unpaidTier = false; // a tier won that the breakdown says nobody won: no amount, ever

    int numbersMatched() const;
    int starsMatched() const;
    // The key's numbers (stars) that were drawn, ascending.
    QList<int> matchedNumbers() const;
    QList<int> matchedStars() const;
    bool isNumberHit(int number) const { return number >= 0 && number < 64 && ((numbersHit >> number) & 1U) != 0; }
    bool isStarHit(int star) const { return star >= 0 && star < 16 && ((starsHit >> star) & 1U) != 0; }
};

// One card of the key history.
struct KeyHistoryEntry {
    GeneratedKey key;               // with the match counts against the latest draw, when one is held
    std::optional<QDate> drawDay;   // the day of the key's target draw, as stored
    bool drawOccurred = true;       // no target draw, or its moment has passed
    bool latestIsOwnOrLater = true; // the latest draw held is the key's own draw or a later one
    bool latestHeld = false;        // a latest draw was held when the key was scored
    std::optional<OwnDrawResult> own;
};

// The key history's rules, without a window.
namespace KeyHistory {

enum class Source { All, Cloud, Local };
enum class Period { All, Today, Week, Month };

// "all", "cloud", "local".
QString idOf(Source source);
QString idOf(Period period);

bool keepsSource(const GeneratedKey& key, Source source);

// Newest first: by the "date" text, descending (a key without one last), and
// within one date by creation time, newest first.
void sortNewestFirst(QList<GeneratedKey>& keys);

// The key's creation day (local) against today: "today" the same day,
// "week" the last eight calendar days, "month" the last thirty-one; a day
// after today passes both.
bool keepsPeriod(const GeneratedKey& key, Period period, const QDate& today);

// The card of one key: scored against `latest` (stored counts stay without
// one) and looked up in `draws` for its own draw.
KeyHistoryEntry entryFor(const GeneratedKey& key, const std::optional<DrawResult>& latest, const DrawsByDate& draws,
                         const DateTime& now);
// The same with the latest draw's day worked out once for many keys.
KeyHistoryEntry entryFor(GeneratedKey key, const std::optional<DrawResult>& latest,
                         const std::optional<QDate>& latestDay, const DrawsByDate& draws, const DateTime& now);
// What a key or multiple bet won on one complete draw.
OwnDrawResult resultOn(const QList<int>& numbers, const QList<int>& stars, const DrawRecord& draw);
// The key's result in its own draw, none when that draw is not known.
std::optional<OwnDrawResult> ownResult(const GeneratedKey& key, const std::optional<QDate>& drawDay,
                                       const DrawsByDate& draws);

// How the card states its result against the latest draw.
enum class LatestResult {
    Waiting,  // the key's draw has not taken place
    NotKnown, // it has, but its result is not held yet: never read as "no matches"
    Counted,  // matched numbers and stars are known
};
LatestResult latestResultOf(const KeyHistoryEntry& entry);
// The key as exported: its match counts against the latest draw only when
// they are counted (never for a key whose draw has not taken place).
GeneratedKey exportedKey(const KeyHistoryEntry& entry);

// The jackpot of the key's own draw: the announced next jackpot for a key
// still waiting for the draw that jackpot is for, the jackpot of the key's
// drawn draw otherwise; none when not known (never another draw's).
std::optional<qint64> jackpotFor(const KeyHistoryEntry& entry, const DrawsByDate& draws,
                                 const std::optional<qint64>& nextJackpot, const std::optional<QDate>& nextJackpotDay,
                                 const DateTime& now);

struct DrawIdentifiers {
    std::optional<QString> drawNumber;
    std::optional<QString> machine;
    std::optional<QString> ballSet;
};
// The key's own identifiers, those missing filled from its drawn draw.
DrawIdentifiers drawIdentifiersFor(const KeyHistoryEntry& entry, const DrawsByDate& draws);

struct Summary {
    int keys = 0;
    int drawn = 0;     // the key's own draw is known
    int withPrize = 0; // it won a tier there
    std::optional<int> bestTier;
};
Summary summarize(const QList<const KeyHistoryEntry*>& entries);

} // namespace KeyHistory

// The texts of a key card, in the current language.
namespace KeyHistoryTexts {

// "Sorteio Sexta-feira 07/03", or the creation date and time without a target draw.
QString title(const GeneratedKey& key);
// "2 Números + 1 Estrela certos", or the no-matches text for 0 and 0.
QString matches(int numbers, int stars);
// Colour class of a results badge: by matched numbers alone.
enum class Tone { High, Middle, Low, None };
Tone toneOf(int numbers, int stars);
// "10.º prémio (3+0)".
QString tier(int tier);
// "No sorteio da chave: 03 22 + 11 · 10.º prémio (3+0) · 9,40 €".
QString ownResult(const OwnDrawResult& own);
// What the key won in its draw: "10.º prémio (3+0)" for a single key, "12
// prémios: 1 × 8.º, 11 × 13.º" for a multiple bet; empty when nothing.
QString prizesWon(const OwnDrawResult& own);
// The amount won, or "amount not yet known"; empty when nothing was won.
QString amountWon(const OwnDrawResult& own);
// "1 × 8.º, 11 × 13.º".
QString keysByTier(const TierCounts& counts);
// An amount of euro cents in the interface language's number format.
QString money(std::int64_t cents);
// "N. Sorteio: 066/2026 • ID Máquina: 2 • ID Bolas: 7", "-" for what is missing.
QString identifiers(const KeyHistory::DrawIdentifiers& ids);
QString jackpot(qint64 euros);
QString summary(const KeyHistory::Summary& summary);

} // namespace KeyHistoryTexts

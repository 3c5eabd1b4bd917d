#include "models/key_history.h"

#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/draw_calendar.h"
#include "models/key_check.h"
#include "models/prize_tier.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <numeric>
#include <vector>

namespace {

QDate dayOf(const DateTime& moment)
{
    return moment.calendarDay();
}

// Values outside 1..max are dropped, which keeps the shift within the width of Bits and lets a key
// with an odd value still be scored on its others.
template <typename Bits> Bits bitsOf(const QList<int>& values, int max)
{
    Bits bits = 0;
    for (const int v : values) {
        if (v >= 1 && v <= max) {
            bits |= static_cast<Bits>(Bits{1} << v);
        }
    }
    return bits;
}

// Takes the lowest set bit each time, so the list is ascending and joinedBalls() can print it
// without sorting.
template <typename Bits> QList<int> valuesOf(Bits bits)
{
    QList<int> values;
    while (bits != 0) {
        values.append(std::countr_zero(bits));
        bits &= static_cast<Bits>(bits - 1);
    }
    return values;
}

} // namespace

void DrawsByDate::add(const QList<DrawRecord>& draws)
{
    for (const DrawRecord& draw : draws) {
        if (draw.date && draw.date->isValid()) {
            // Inserting replaces the entry of the same date, so when several lists are added, the
            // one added last decides.
            _byDate.insert(*draw.date, draw);
        }
    }
}

// The pointer leads into the hash, so it must not be kept across a later add().
const DrawRecord* DrawsByDate::find(const QDate& date) const
{
    const auto it = _byDate.constFind(date);
    return it == _byDate.constEnd() ? nullptr : &it.value();
}

int OwnDrawResult::numbersMatched() const
{
    return std::popcount(numbersHit);
}

int OwnDrawResult::starsMatched() const
{
    return std::popcount(starsHit);
}

QList<int> OwnDrawResult::matchedNumbers() const
{
    return valuesOf(numbersHit);
}

QList<int> OwnDrawResult::matchedStars() const
{
    return valuesOf(starsHit);
}

namespace KeyHistory {

QString idOf(Source source)
{
    switch (source) {
    case Source::All:
        return QStringLiteral("all");
    case Source::Cloud:
        return QStringLiteral("cloud");
    case Source::Local:
        break;
    }
    return QStringLiteral("local");
}

QString idOf(Period period)
{
    switch (period) {
    case Period::Today:
        return QStringLiteral("today");
    case Period::Week:
        return QStringLiteral("week");
    case Period::Month:
        return QStringLiteral("month");
    case Period::All:
        break;
    }
    return QStringLiteral("all");
}

// A key whose source is neither "cloud" nor "local" passes only under All.
bool keepsSource(const GeneratedKey& key, Source source)
{
    switch (source) {
    case Source::All:
        return true;
    case Source::Cloud:
        return key.source() == u"cloud";
    case Source::Local:
        break;
    }
    return key.source() == u"local";
}

void sortNewestFirst(QList<GeneratedKey>& keys)
{
    // The order is worked out on indices with the date texts and times read
    // once, then the keys are moved into it. Keys read from one box share the
    // text of a date they have in common: neighbours with the same text form a
    // run, the runs' texts are ranked once (newest first), and the keys are
    // sorted by rank and time.
    const auto dateOf = [&keys](qsizetype i) {
        const std::optional<QString>& date = keys.at(i).date();
        return date ? QStringView(*date) : QStringView();
    };
    std::vector<QStringView> runTexts;
    std::vector<std::size_t> runOf(static_cast<std::size_t>(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QStringView date = dateOf(i);
        if (runTexts.empty() || runTexts.back().data() != date.data() || runTexts.back().size() != date.size()) {
            runTexts.push_back(date);
        }
        runOf[static_cast<std::size_t>(i)] = runTexts.size() - 1;
    }
    std::vector<std::size_t> byText(runTexts.size());
    std::iota(byText.begin(), byText.end(), std::size_t{0});
    std::sort(byText.begin(), byText.end(),
              [&](std::size_t a, std::size_t b) { return runTexts[a].compare(runTexts[b]) > 0; });
    std::vector<int> rankOfRun(runTexts.size());
    int rank = 0;
    for (std::size_t i = 0; i < byText.size(); ++i) {
        if (i > 0 && runTexts[byText[i]].compare(runTexts[byText[i - 1]]) != 0) {
            ++rank;
        }
        rankOfRun[byText[i]] = rank;
    }
    struct SortKey {
        int rank;
        std::int64_t created;
    };
    std::vector<SortKey> sortKeys;
    sortKeys.reserve(static_cast<std::size_t>(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        sortKeys.push_back({rankOfRun[runOf[static_cast<std::size_t>(i)]], keys.at(i).createdAt().microsSinceEpoch()});
    }
    std::vector<qsizetype> order(sortKeys.size());
    std::iota(order.begin(), order.end(), qsizetype{0});
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const SortKey& ka = sortKeys[static_cast<std::size_t>(a)];
        const SortKey& kb = sortKeys[static_cast<std::size_t>(b)];
        if (ka.rank != kb.rank) {
            return ka.rank < kb.rank;
        }
        return ka.created > kb.created;
    });
    QList<GeneratedKey> sorted;
    sorted.reserve(keys.size());
    for (const qsizetype i : order) {
        sorted.append(std::move(keys[i]));
    }
    keys = std::move(sorted);
}

bool keepsPeriod(const GeneratedKey& key, Period period, const QDate& today)
{
    if (period == Period::All) {
        return true;
    }
    // The conversion to local time comes before the day is taken, otherwise a key made near
    // midnight could fall on the neighbouring day.
    const QDate day = dayOf(key.createdAt().toLocal());
    switch (period) {
    case Period::Today:
        return day == today;
    case Period::Week:
        // The limit day itself is kept: with today the 10th, keys from the 3rd onwards pass.
        return day >= today.addDays(-7);
    case Period::Month:
        return day >= today.addDays(-30);
    case Period::All:
        break;
    }
    return true;
}

OwnDrawResult resultOn(const QList<int>& numbers, const QList<int>& stars, const DrawRecord& draw)
{
    OwnDrawResult own;
    own.drawDate = draw.date.value_or(QDate());
    own.drawNumber = draw.displayNumber();
    own.numbersHit = bitsOf<std::uint64_t>(numbers, 50) & bitsOf<std::uint64_t>(draw.numbers, 50);
    own.starsHit = bitsOf<std::uint16_t>(stars, 12) & bitsOf<std::uint16_t>(draw.stars, 12);
    own.multiple = numbers.size() > 5 || stars.size() > 2;
    own.keysByTier = KeyCheck::scoreDraw(numbers, stars, draw.numbers, draw.stars, own.drawDate);
    for (int tier = PrizeTier::kCount; tier >= 1; --tier) {
        if (own.keysByTier[static_cast<std::size_t>(tier)] > 0) {
            own.tier = tier;
        }
    }
    if (draw.prizes) {
        own.prizesKnown = true;
        own.prizeCents = draw.prizes->amountFor(own.keysByTier);
        own.unpaidTier = draw.prizes->nobodyWonAnyOf(own.keysByTier);
    }
    return own;
}

std::optional<OwnDrawResult> ownResult(const GeneratedKey& key, const std::optional<QDate>& drawDay,
                                       const DrawsByDate& draws)
{
    if (!drawDay) {
        return std::nullopt;
    }
    const DrawRecord* draw = draws.find(*drawDay);
    if (!draw || !draw->isComplete()) {
        return std::nullopt;
    }
    OwnDrawResult own = resultOn(key.numbers(), key.stars(), *draw);
    own.drawDate = *drawDay;
    return own;
}

KeyHistoryEntry entryFor(const GeneratedKey& key, const std::optional<DrawResult>& latest, const DrawsByDate& draws,
                         const DateTime& now)
{
    return entryFor(key, latest, latest ? std::optional<QDate>(dayOf(latest->drawDate())) : std::nullopt, draws, now);
}

KeyHistoryEntry entryFor(GeneratedKey key, const std::optional<DrawResult>& latest,
                         const std::optional<QDate>& latestDay, const DrawsByDate& draws, const DateTime& now)
{
    if (latest) {
        const int numbers = latest->countMatchedNumbers(key.numbers());
        const int stars = latest->countMatchedStars(key.stars());
        key = std::move(key).copyWith(numbers, stars);
    }
    KeyHistoryEntry entry{std::move(key), std::nullopt, true, true, latest.has_value(), std::nullopt};
    if (const auto& target = entry.key.targetDrawDate()) {
        entry.drawDay = dayOf(*target);
        entry.drawOccurred = now > *target;
        entry.latestIsOwnOrLater = latestDay && *latestDay >= *entry.drawDay;
    }
    entry.own = ownResult(entry.key, entry.drawDay, draws);
    return entry;
}

LatestResult latestResultOf(const KeyHistoryEntry& entry)
{
    // Waiting is tested first, because entryFor() also scores a waiting key against the latest
    // draw, and those counts belong to another draw.
    if (!entry.drawOccurred) {
        return LatestResult::Waiting;
    }
    if (entry.latestHeld) {
        // A key for Friday with only Tuesday's draw held is NotKnown once Friday's draw has
        // passed, although its entry carries counts.
        return entry.latestIsOwnOrLater ? LatestResult::Counted : LatestResult::NotKnown;
    }
    // With no latest draw held, the counts stored with the key decide, and one of the two is
    // enough.
    return entry.key.matchedNumbers() || entry.key.matchedStars() ? LatestResult::Counted : LatestResult::NotKnown;
}

GeneratedKey exportedKey(const KeyHistoryEntry& entry)
{
    if (latestResultOf(entry) == LatestResult::Counted) {
        return entry.key;
    }
    return entry.key.copyWith(std::nullopt, std::nullopt);
}

std::optional<qint64> jackpotFor(const KeyHistoryEntry& entry, const DrawsByDate& draws,
                                 const std::optional<qint64>& nextJackpot, const std::optional<QDate>& nextJackpotDay,
                                 const DateTime& now)
{
    if (!entry.drawDay) {
        return std::nullopt;
    }
    if (!entry.drawOccurred) {
        // Without an announced day, the next draw according to the calendar is taken as the day
        // the jackpot is for.
        const QDate nextDraw = nextJackpotDay.value_or(dayOf(DrawCalendar::nextDrawDate(now)));
        // A key for Friday gets nothing while the announced jackpot is for Tuesday.
        return nextDraw == *entry.drawDay ? nextJackpot : std::nullopt;
    }
    const DrawRecord* draw = draws.find(*entry.drawDay);
    // A draw that is on record may still lack a jackpot, so the result can be empty here too.
    return draw ? draw->jackpotEuros : std::nullopt;
}

DrawIdentifiers drawIdentifiersFor(const KeyHistoryEntry& entry, const DrawsByDate& draws)
{
    DrawIdentifiers ids{entry.key.drawNumber(), entry.key.machine(), entry.key.ballSet()};
    // What the key itself carries wins, and a full set needs no lookup.
    if (ids.drawNumber && ids.machine && ids.ballSet) {
        return ids;
    }
    // Nothing is filled in for a key without a target draw or one still waiting, even if a record
    // for that day exists.
    if (!entry.drawDay || !entry.drawOccurred) {
        return ids;
    }
    if (const DrawRecord* draw = draws.find(*entry.drawDay)) {
        if (!ids.drawNumber) {
            ids.drawNumber = draw->displayNumber();
        }
        if (!ids.machine) {
            ids.machine = draw->machine;
        }
        if (!ids.ballSet) {
            ids.ballSet = draw->ballSet;
        }
    }
    return ids;
}

// The entries are not owned and must not be null.
Summary summarize(const QList<const KeyHistoryEntry*>& entries)
{
    Summary summary;
    summary.keys = static_cast<int>(entries.size());
    for (const KeyHistoryEntry* entry : entries) {
        // A key whose own draw is not known counts in keys but not in drawn.
        if (!entry->own) {
            continue;
        }
        ++summary.drawn;
        if (const auto tier = entry->own->tier) {
            ++summary.withPrize;
            // Tiers are ranked from 1 downwards, so the smaller number is the better prize.
            if (!summary.bestTier || *tier < *summary.bestTier) {
                summary.bestTier = tier;
            }
        }
    }
    return summary;
}

} // namespace KeyHistory

namespace KeyHistoryTexts {

namespace {

// Pads to two places with a zero, so 3 becomes "03" and 22 stays "22".
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString joinedBalls(const QList<int>& values)
{
    QStringList texts;
    for (const int v : values) {
        texts.append(twoDigits(v));
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace

QString title(const GeneratedKey& key)
{
    if (key.targetDrawDate()) {
        // The weekday and date in the interface language ("Terça-feira 05/01", "Tuesday 05/01").
        const QString language = AppTranslations::currentLanguage();
        const DateTime& target = *key.targetDrawDate();
        const QDate day(target.year(), target.month(), target.day());
        const QString draw =
            LocalFormat::weekday(target.weekday(), language) + QLatin1Char(' ') + LocalFormat::dayMonth(day, language);
        return AppTexts::get("history_draw_title", {{"draw", draw}});
    }
    const DateTime local = key.createdAt().toLocal();
    return LocalFormat::date(QDate(local.year(), local.month(), local.day())) + QLatin1Char(' ') + key.formattedTime();
}

QString matches(int numbers, int stars)
{
    if (numbers == 0 && stars == 0) {
        return AppTranslations::get(QStringLiteral("history_no_matches"));
    }
    // Only a count of exactly 1 takes the singular, so 0 numbers + 1 star has the plural word for
    // numbers and the singular for stars.
    const auto word = [](const char* singular, const char* plural, int count) {
        return AppTranslations::get(QLatin1String(count == 1 ? singular : plural));
    };
    return QString::number(numbers) + QLatin1Char(' ') +
           word("history_number_singular", "history_numbers_plural", numbers) + QStringLiteral(" + ") +
           QString::number(stars) + QLatin1Char(' ') + word("history_star_singular", "history_stars_plural", stars) +
           QLatin1Char(' ') + AppTranslations::get(QStringLiteral("history_correct"));
}

Tone toneOf(int numbers, int stars)
{
    // Stars matter only here: 0+1 is Low instead of None, while 1+2 is Low too and 2+0 is Middle.
    if (numbers == 0 && stars == 0) {
        return Tone::None;
    }
    if (numbers >= 4) {
        return Tone::High;
    }
    return numbers >= 2 ? Tone::Middle : Tone::Low;
}

QString tier(int tier)
{
    // Turns the tier back into its match class, so the text shows the hits that define the prize
    // and not those of a particular key.
    const PrizeTier::MatchClass match = PrizeTier::matchClassOf(tier);
    return AppTexts::get("history_tier", {{"tier", QString::number(tier)},
                                          {"numbers", QString::number(match.numbers)},
                                          {"stars", QString::number(match.stars)}});
}

QString ownResult(const OwnDrawResult& own)
{
    QString hits = joinedBalls(own.matchedNumbers());
    if (own.starsHit != 0) {
        hits +=
            (hits.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("+ ") + joinedBalls(own.matchedStars());
    }
    if (hits.isEmpty()) {
        hits = AppTexts::get("history_own_nothing");
    }
    QString text = AppTexts::get("history_own_draw") + QStringLiteral(": ") + hits + QStringLiteral(" · ") +
                   (own.tier ? prizesWon(own) : AppTexts::get("history_no_prize"));
    if (own.tier) {
        text += QStringLiteral(" · ") + amountWon(own);
    }
    return text;
}

QString money(std::int64_t cents)
{
    return PrizeMoney::text(cents, AppTranslations::currentLanguage());
}

QString keysByTier(const TierCounts& counts)
{
    QStringList parts;
    for (int t = 1; t <= PrizeTier::kCount; ++t) {
        if (const std::int64_t count = counts[static_cast<std::size_t>(t)]) {
            parts << QString::number(count) + QStringLiteral(" × ") +
                         AppTexts::get("prizes_tier_short", {{"tier", QString::number(t)}});
        }
    }
    return parts.join(QStringLiteral(", "));
}

QString prizesWon(const OwnDrawResult& own)
{
    if (!own.tier) {
        return {};
    }
    if (!own.multiple) {
        return tier(*own.tier);
    }
    const std::int64_t keys = KeyCheck::winningKeys(own.keysByTier);
    return keys == 1 ? AppTexts::get("prizes_keys_one", {{"list", keysByTier(own.keysByTier)}})
                     : AppTexts::get("prizes_keys_many",
                                     {{"count", QString::number(keys)}, {"list", keysByTier(own.keysByTier)}});
}

QString amountWon(const OwnDrawResult& own)
{
    if (!own.tier) {
        return {};
    }
    if (own.prizeCents) {
        return money(*own.prizeCents);
    }
    return own.unpaidTier ? AppTexts::get("prizes_tier_unpaid") : AppTexts::get("prizes_unknown");
}

QString identifiers(const KeyHistory::DrawIdentifiers& ids)
{
    const auto field = [](const std::optional<QString>& value) {
        // An empty text is shown as missing, just like an absent value.
        return value && !value->isEmpty() ? *value : QStringLiteral("-");
    };
    const QString dot = QStringLiteral(" • ");
    const QString colon = QStringLiteral(": ");
    return AppTranslations::get(QStringLiteral("history_draw_number")) + colon + field(ids.drawNumber) + dot +
           AppTranslations::get(QStringLiteral("history_machine_id")) + colon + field(ids.machine) + dot +
           AppTranslations::get(QStringLiteral("history_ball_set")) + colon + field(ids.ballSet);
}

QString jackpot(qint64 euros)
{
    return AppTexts::get("history_jackpot", {{"amount", LocalFormat::count(euros)}});
}

QString summary(const KeyHistory::Summary& summary)
{
    QString text = AppTexts::get("history_summary", {{"keys", QString::number(summary.keys)},
                                                     {"drawn", QString::number(summary.drawn)},
                                                     {"prize", QString::number(summary.withPrize)}});
    // Without any prize the text ends after the three counts.
    if (summary.bestTier) {
        text += QStringLiteral(" · ") + AppTexts::get("history_summary_best", {{"tier", tier(*summary.bestTier)}});
    }
    return text;
}

} // namespace KeyHistoryTexts

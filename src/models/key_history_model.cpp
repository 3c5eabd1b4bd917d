#include "models/key_history_model.h"

#include "i18n/app_texts.h"
#include "i18n/translations.h"

#include <QStringList>

KeyHistoryModel::KeyHistoryModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void KeyHistoryModel::load(QList<GeneratedKey> keys, KeyHistory::Source source)
{
    keys.removeIf([source](const GeneratedKey& key) { return !KeyHistory::keepsSource(key, source); });
    KeyHistory::sortNewestFirst(keys);
    const DateTime now = DateTime::now();
    std::vector<KeyHistoryEntry> entries;
    entries.reserve(static_cast<std::size_t>(keys.size()));
    const std::optional<QDate> latestDay =
        _latest ? std::optional<QDate>(_latest->drawDate().calendarDay()) : std::nullopt;
    for (GeneratedKey& key : keys) {
        entries.push_back(KeyHistory::entryFor(std::move(key), _latest, latestDay, _draws, now));
    }
    beginResetModel();
    _entries = std::move(entries);
    _rows = _filtered();
    endResetModel();
}

void KeyHistoryModel::setDraws(DrawsByDate draws)
{
    // With the prize filter on, a new result can add or remove rows, which takes a full reset.
    // Otherwise the set of rows stays the same and a layout change is enough. Either signal has to
    // go out before the data changes.
    if (_prizeOnly) {
        beginResetModel();
    } else {
        emit layoutAboutToBeChanged();
    }
    _draws = std::move(draws);
    // The draw day fixed at load is reused; only the own result is looked up again, and the
    // comparison with the latest draw keeps its loaded state.
    for (KeyHistoryEntry& entry : _entries) {
        entry.own = KeyHistory::ownResult(entry.key, entry.drawDay, _draws);
    }
    if (_prizeOnly) {
        _rows = _filtered();
        endResetModel();
    } else {
        // The same rows in the same order; their cards may grow or shrink.
        emit layoutChanged();
    }
}

void KeyHistoryModel::setNextJackpot(std::optional<qint64> euros, std::optional<QDate> drawDay)
{
    // No entry stores the next jackpot: jackpotAt() reads these two fields when asked, so views
    // only need to be told to lay out and read again.
    emit layoutAboutToBeChanged();
    _nextJackpot = euros;
    _nextJackpotDay = drawDay;
    emit layoutChanged();
}

void KeyHistoryModel::setPeriod(KeyHistory::Period period)
{
    if (period != _period) {
        _period = period;
        _refilter();
    }
}

void KeyHistoryModel::setPrizeOnly(bool prizeOnly)
{
    if (prizeOnly != _prizeOnly) {
        _prizeOnly = prizeOnly;
        _refilter();
    }
}

// Gives the indices of the entries that pass both filters, in history order. If entries 1 and 3 of
// four pass, the result is {1, 3}, and row 1 then means entry 3.
std::vector<int> KeyHistoryModel::_filtered() const
{
    const DateTime now = DateTime::now().toLocal();
    const QDate today(now.year(), now.month(), now.day());
    std::vector<int> rows;
    rows.reserve(_entries.size());
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const KeyHistoryEntry& entry = _entries[i];
        // A key is dropped both when its own result is not known yet and when the result is known
        // but has no prize tier.
        if (_prizeOnly && !(entry.own && entry.own->tier)) {
            continue;
        }
        if (KeyHistory::keepsPeriod(entry.key, _period, today)) {
            rows.push_back(static_cast<int>(i));
        }
    }
    return rows;
}

void KeyHistoryModel::_refilter()
{
    beginResetModel();
    _rows = _filtered();
    endResetModel();
}

QList<GeneratedKey> KeyHistoryModel::historyKeys() const
{
    QList<GeneratedKey> keys;
    keys.reserve(static_cast<qsizetype>(_entries.size()));
    for (const KeyHistoryEntry& entry : _entries) {
        keys.append(KeyHistory::exportedKey(entry));
    }
    return keys;
}

// The pointers lead into _entries and stay valid until the next load; a change of filter does not
// move the entries.
QList<const KeyHistoryEntry*> KeyHistoryModel::shownEntries() const
{
    QList<const KeyHistoryEntry*> shown;
    shown.reserve(static_cast<qsizetype>(_rows.size()));
    for (const int i : _rows) {
        shown.append(&_entries[static_cast<std::size_t>(i)]);
    }
    return shown;
}

// There is no range check here: the row must be at least 0 and below rowCount().
const KeyHistoryEntry& KeyHistoryModel::entryAt(int row) const
{
    return _entries[static_cast<std::size_t>(_rows[static_cast<std::size_t>(row)])];
}

KeyHistory::Summary KeyHistoryModel::summary() const
{
    // Sums up the listed rows only, so the figures follow the period and prize filters.
    return KeyHistory::summarize(shownEntries());
}

std::optional<qint64> KeyHistoryModel::jackpotAt(int row) const
{
    return KeyHistory::jackpotFor(entryAt(row), _draws, _nextJackpot, _nextJackpotDay, DateTime::now());
}

KeyHistory::DrawIdentifiers KeyHistoryModel::identifiersAt(int row) const
{
    return KeyHistory::drawIdentifiersFor(entryAt(row), _draws);
}

int KeyHistoryModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant KeyHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
    case EntryRole:
        // The pointer is stored as const void*, so a reader must take that type out of the variant
        // and cast it back to const KeyHistoryEntry*.
        return QVariant::fromValue(static_cast<const void*>(&entryAt(index.row())));
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return describe(index.row());
    default:
        return {};
    }
}

QString KeyHistoryModel::describe(int row) const
{
    const KeyHistoryEntry& entry = entryAt(row);
    // Pads each ball to two digits: 7 and 12 become "07 12".
    const auto balls = [](const QList<int>& values) {
        QStringList texts;
        for (const int v : values) {
            texts.append(QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
        }
        return texts.join(QLatin1Char(' '));
    };
    QStringList parts{KeyHistoryTexts::title(entry.key),
                      balls(entry.key.numbers()) + QStringLiteral(" + ") + balls(entry.key.stars())};
    switch (KeyHistory::latestResultOf(entry)) {
    case KeyHistory::LatestResult::Waiting:
        parts.append(AppTranslations::get(QStringLiteral("history_waiting_draw")));
        break;
    case KeyHistory::LatestResult::NotKnown:
        // A known own result is added further down, so the "not known" text would contradict it.
        if (!entry.own) {
            parts.append(AppTexts::get("history_result_not_known"));
        }
        break;
    case KeyHistory::LatestResult::Counted:
        parts.append(
            AppTexts::get("history_versus_latest") + QStringLiteral(": ") +
            KeyHistoryTexts::matches(entry.key.matchedNumbers().value_or(0), entry.key.matchedStars().value_or(0)));
        break;
    }
    if (entry.own) {
        parts.append(KeyHistoryTexts::ownResult(*entry.own));
    }
    if (const auto euros = jackpotAt(row)) {
        parts.append(KeyHistoryTexts::jackpot(*euros));
    }
    parts.append(KeyHistoryTexts::identifiers(identifiersAt(row)));
    return parts.join(QStringLiteral(" · "));
}

#pragma once

#include "models/key_history.h"

#include <QAbstractListModel>
#include <QList>

#include <optional>
#include <vector>

// The key history as a list model: one load reads the keys given, keeps those
// of the source filter, puts them newest first and scores each one; the
// period filter and the prize filter then only choose which of those rows are
// listed. Draws that arrive later (recent draws, the next jackpot, a grown
// local draw history) change what the rows show without a reload.
class KeyHistoryModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        EntryRole = Qt::UserRole + 1, // const KeyHistoryEntry*
    };

    explicit KeyHistoryModel(QObject* parent = nullptr);

    // The latest draw held when a load scores its keys.
    void setLatestDraw(std::optional<DrawResult> latest) { _latest = std::move(latest); }
    // Replaces the whole history.
    void load(QList<GeneratedKey> keys, KeyHistory::Source source);

    // The official draws known: each key's own result is looked up again.
    void setDraws(DrawsByDate draws);
    const DrawsByDate& draws() const { return _draws; }
    void setNextJackpot(std::optional<qint64> euros, std::optional<QDate> drawDay);

    void setPeriod(KeyHistory::Period period);
    KeyHistory::Period period() const { return _period; }
    void setPrizeOnly(bool prizeOnly);
    bool prizeOnly() const { return _prizeOnly; }

    // Every key of the source filter, all periods, newest first.
    const std::vector<KeyHistoryEntry>& history() const { return _entries; }
    QList<GeneratedKey> historyKeys() const;
    bool isHistoryEmpty() const { return _entries.empty(); }
    // The rows listed.
    QList<const KeyHistoryEntry*> shownEntries() const;
    const KeyHistoryEntry& entryAt(int row) const;
    KeyHistory::Summary summary() const;

    std::optional<qint64> jackpotAt(int row) const;
    KeyHistory::DrawIdentifiers identifiersAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the card as one line of text (for assistive technology and searches).
    QVariant data(const QModelIndex& index, int role) const override;

    // The card as one line of text.
    QString describe(int row) const;

private:
    void _refilter();
    std::vector<int> _filtered() const;

    std::optional<DrawResult> _latest;
    DrawsByDate _draws;
    std::optional<qint64> _nextJackpot;
    std::optional<QDate> _nextJackpotDay;
    KeyHistory::Period _period = KeyHistory::Period::All;
    bool _prizeOnly = false;
    std::vector<KeyHistoryEntry> _entries;
    std::vector<int> _rows; // indices into _entries, in order
};

#pragma once

#include "models/draw_record.h"

#include <QAbstractListModel>
#include <QList>
#include <QStyledItemDelegate>

// The draws of one year in the archive view, in the order received.
class ArchiveDrawModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setDraws(QList<DrawRecord> draws);
    const QList<DrawRecord>& draws() const { return _draws; }
    const DrawRecord& drawAt(int row) const { return _draws.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the card as one line of text.
    QVariant data(const QModelIndex& index, int role) const override;

    // "Sorteio 066/2026", "" without a draw number.
    static QString drawBadge(const DrawRecord& draw);
    // A dated draw's date as the language writes it (LocalFormat); another text as received.
    static QString dateText(const DrawRecord& draw);
    // "€17,000,000" (LocalFormat::euros), or "€---" without a jackpot.
    static QString jackpotText(const DrawRecord& draw);
    // What became of the draw's jackpot, from its prize breakdown: "Jackpot
    // won: 1 × €15,000,000.00", rolled over, capped, rolled down, or not published.
    static QString outcomeText(const DrawRecord& draw);

private:
    QList<DrawRecord> _draws;
};

// Paints an archive card: the date and the draw number, the drawn numbers
// and stars, the machine and ball set, and the jackpot; below, what became of it.
class ArchiveDrawDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kCardGap = 10;

    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

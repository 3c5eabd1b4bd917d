#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class KeyHistoryModel;
struct KeyHistoryEntry;

// Paints the cards of the key history list, top to bottom: the source icon
// and the draw line (with the waiting badge while the draw is ahead), the
// jackpot of the key's own draw, its results (against the latest draw, and
// in its own draw with the prize tier), its balls and stars, and the draw's
// identifiers. Painted, not built from widgets, so that thousands of keys
// scroll smoothly.
class HistoryCardDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kCardGap = 10;
    static constexpr int kBallSide = 30;
    static constexpr int kOwnBallSide = 22;
    // Below this item width the two results stand on two lines.
    static constexpr int kSideBySideWidth = 720;
    static constexpr int kPadding = 16;
    static constexpr int kBadgePadding = 10;

    explicit HistoryCardDelegate(const KeyHistoryModel& model, QObject* parent = nullptr);

    // The width every card is laid out for (the list's viewport width).
    void setItemWidth(int width) { _itemWidth = width; }
    int itemWidth() const { return _itemWidth; }

    // The prize badge of the key's own draw when it does not fit beside the
    // matched balls: its own line(s) under them, the list of a multiple bet's
    // prizes broken after a comma (never inside "6 × 5.º"), the count first and
    // the amount whole at the end. Empty when the badge fits on the result row.
    static QStringList wrappedPrize(const KeyHistoryEntry& entry, int width);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Rows {
        bool jackpot = false;
        bool latest = false;  // the badge against the latest draw (or "not known yet")
        bool own = false;     // the result in the key's own draw
        bool stacked = false; // latest and own on two lines
        QStringList prize;    // the prize badge's lines under the result row (none: on the row)
        int balls = 0;        // height of the balls
        int height = 0;       // the whole card, gap included
    };
    Rows _rows(int row, int width) const;

    const KeyHistoryModel& _model;
    int _itemWidth = 600;
};

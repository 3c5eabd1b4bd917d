#pragma once

#include "models/key_check.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

// "Has this key ever won?" for one personal key, over the draw history kept on
// the device (offline too): a summary line — how many draws paid a prize out
// of how many were checked, and the best tier — and, on request, the wins by
// tier with the odds of each tier in today's game and every prize-winning
// draw with the balls that matched. A multiple bet counts as its single keys.
// Its page hands it the check (a use case) and calls refresh() when the kept
// history changes.
class KeyCheckPanel final : public QWidget {
    Q_OBJECT

public:
    // Prize-winning draws shown at first, and added by each "show more".
    static constexpr int kWinsPage = 10;

    using Checker = std::function<KeptHistoryCheck(const QList<int>& numbers, const QList<int>& stars)>;

    KeyCheckPanel(QList<int> numbers, QList<int> stars, Checker check, QWidget* parent = nullptr);

    // Checks the key again (the kept history changed).
    void refresh();

    const KeyCheckResult& result() const { return _result; }
    bool isExpanded() const { return _expanded; }
    void setExpanded(bool expanded);

    // "6.º prémio" in the interface language.
    static QString tierLabel(int tier);
    // "3+2": the numbers and stars a tier's single key matched.
    static QString matchLabel(int tier);
    // The summary line of a result; empty when no draw was checked.
    static QString summaryText(const KeyCheckResult& result);
    // The best-tier line; empty without a win.
    static QString bestText(const KeyCheckResult& result);
    // "Total won: €1,234.50, over the 1,974 draws with published prizes";
    // empty when no draw was checked.
    static QString totalText(const KeyCheckResult& result);
    // What playing the key (all its single keys) in every checked draw would
    // have cost at today's price per single key, naming that price.
    static QString costText(const KeyCheckResult& result);
    // Today's price of one single key, in cents.
    static std::int64_t priceCents();
    // A whole number grouped as the interface language writes it.
    static QString grouped(qint64 value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* _buildDetails();
    QWidget* _buildTierTable();
    QWidget* _buildWinRow(const KeyCheckWin& win);
    void _showMoreWins();

    QList<int> _numbers;
    QList<int> _stars;
    Checker _check;
    KeyCheckResult _result;
    std::optional<QDate> _firstDraw;
    std::optional<QDate> _lastDraw;
    bool _expanded = false;
    int _winsShown = 0;

    QLabel* _summary = nullptr;
    QLabel* _best = nullptr;
    QLabel* _money = nullptr;
    QPushButton* _toggle = nullptr;
    QWidget* _details = nullptr;
    QVBoxLayout* _winsColumn = nullptr;
    QPushButton* _more = nullptr;
};

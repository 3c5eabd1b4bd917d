#pragma once

#include "models/statistics_view.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>

// One thin strip per number across the draws of a period, with a mark at each
// draw the number came out in. A click, or Up/Down then Return, chooses a
// number (numberChosen). Its text alternative gives each number's count and
// longest absence: the accessible description, a tooltip per strip, and the
// strip the keyboard or the pointer is on written under the chart.
class AppearanceStrips final : public QWidget {
    Q_OBJECT

public:
    explicit AppearanceStrips(QWidget* parent = nullptr);

    // `describe` writes one number's line ("23 — 222 vezes · …").
    void setTimelines(QList<StatsView::NumberTimeline> timelines, QDate from, QDate to,
                      std::function<QString(const StatsView::NumberTimeline&)> describe);

    const QList<StatsView::NumberTimeline>& timelines() const { return _timelines; }
    int current() const { return _current; }
    void setCurrent(int row);
    QString textAlternative() const;

    QSize sizeHint() const override;

signals:
    void numberChosen(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRectF _area() const;
    int _rowAt(const QPointF& point) const;
    QString _describe(int row) const;

    QList<StatsView::NumberTimeline> _timelines;
    QDate _from;
    QDate _to;
    std::function<QString(const StatsView::NumberTimeline&)> _describeLine;
    int _current = -1;
};

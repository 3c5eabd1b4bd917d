#pragma once

#include "models/chart_data.h"

#include <QList>
#include <QString>
#include <QWidget>

// A bar chart of observed figures with what fair draws give drawn over them,
// either as a short line across each bar or as one smooth curve (the bell
// curve of a histogram). Its text alternative lists every bar's figures: it is
// the accessible description, each bar's line is its tooltip, and the bar the
// keyboard (Left, Right, Home, End) or the pointer is on is written under the chart.
class BarChart final : public QWidget {
    Q_OBJECT

public:
    enum class ExpectedStyle { Ticks, Curve };

    explicit BarChart(QWidget* parent = nullptr);

    void setBars(QList<ChartBar> bars);
    // The names of the two figures, shown in the legend and in each bar's line.
    void setCaptions(const QString& valueName, const QString& expectedName);
    void setExpectedStyle(ExpectedStyle style);
    void setPlotHeight(int height);

    const QList<ChartBar>& bars() const { return _bars; }
    // "05 — Saídas: 186 · Esperado: 197.4"
    QString describe(int index) const;
    // Every bar's line, one per line.
    QString textAlternative() const;
    int current() const { return _current; }
    void setCurrent(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRectF _plot() const;
    double _step() const;
    double _top() const;
    int _barAt(const QPointF& point) const;
    void _refreshDescription();

    QList<ChartBar> _bars;
    QString _valueName;
    QString _expectedName;
    ExpectedStyle _style = ExpectedStyle::Ticks;
    int _plotHeight = 150;
    int _current = -1;
};

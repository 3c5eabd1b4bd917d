#pragma once

#include "models/chart_data.h"

#include <QList>
#include <QWidget>

// Each randomness test's p-value as a bar on a logarithmic scale (0.0001 to 1)
// with its significance level marked: a bar that ends left of the mark is a
// result chance rarely gives. Its text alternative gives every row's figures:
// the accessible description, a tooltip per row, and the row the keyboard (Up,
// Down) or the pointer is on written under the chart.
class PValueChart final : public QWidget {
    Q_OBJECT

public:
    explicit PValueChart(QWidget* parent = nullptr);

    // `above`/`below`: the words for a p-value at or above its alpha and below it.
    void setRows(QList<PValueRow> rows, const QString& above, const QString& below);

    const QList<PValueRow>& rows() const { return _rows; }
    // "Números — p = 0.186 · α = 0.01 · acima de α"
    QString describe(int row) const;
    QString textAlternative() const;
    int current() const { return _current; }
    void setCurrent(int row);

    // Where a p-value sits on the scale, 0 (0.0001 and below) to 1 (p = 1).
    static double position(double pValue);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRectF _scale() const;

    QList<PValueRow> _rows;
    QString _above;
    QString _below;
    int _current = -1;
};

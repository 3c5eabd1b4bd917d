#pragma once

#include "models/chart_data.h"

#include <QHash>
#include <QString>
#include <QWidget>

// Lines over shared points (engines' hit rates per block of draws) with a
// dashed reference line (what random keys get). Values are fractions, shown
// as percentages. Its text alternative gives every point's values: it is the
// accessible description, and the point the keyboard (Left, Right, Home, End)
// or the pointer is on is written under the chart.
class LineChart final : public QWidget {
    Q_OBJECT

public:
    explicit LineChart(QWidget* parent = nullptr);

    // `names`: the name shown for each line's id; the reference is named `referenceName`.
    void setData(LineChartData data, QHash<QString, QString> names, const QString& referenceName);
    void setPlotHeight(int height);

    const LineChartData& data() const { return _data; }
    // "2026 — nn1: 12.0% · nn4: 13.1% · acaso: 12.3%"
    QString describe(int point) const;
    QString textAlternative() const;
    int current() const { return _current; }
    void setCurrent(int point);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString _nameOf(const QString& id) const { return _names.value(id, id); }
    int _legendHeight(int width) const;
    QRectF _plot() const;

    LineChartData _data;
    QHash<QString, QString> _names;
    QString _referenceName;
    int _plotHeight = 170;
    int _current = -1;
};

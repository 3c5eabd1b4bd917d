#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

// One engine metric: its label with an info button, the value as a
// percentage on the right and a thin bar under them. A signed metric draws
// from the middle, right for values above 0 and left (in red) for values
// below. An optional mark on the bar shows a reference (the chance rate).
class MetricBar final : public QWidget {
    Q_OBJECT

public:
    MetricBar(const QString& label, double value, QRgb colour, bool signedValue, QWidget* parent = nullptr);

    // A mark at `fraction` (0..1 of the bar), named in the tooltip.
    void setReference(double fraction, const QString& name);
    // A text after the value ("· acaso 12.3%").
    void setNote(const QString& note);

    QPushButton* infoButton() const { return _info; }
    QString valueText() const;

signals:
    void infoRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF _track() const;

    double _value;
    QRgb _colour;
    bool _signed;
    std::optional<double> _reference;
    QLabel* _valueLabel = nullptr;
    QPushButton* _info = nullptr;
};

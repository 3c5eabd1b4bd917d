#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// A value under its label with a minus button on the left and a plus button
// on the right; each press moves it by one within its range. A button is
// enabled only while the value can move its way. The children are named after
// the stepper: <name>Minus, <name>Value, <name>Plus.
class NumberStepper final : public QWidget {
    Q_OBJECT

public:
    NumberStepper(const QString& name, const QString& label, int minimum, int maximum, int value,
                  QWidget* parent = nullptr);

    int value() const { return _value; }
    int minimum() const { return _minimum; }
    int maximum() const { return _maximum; }
    // The value is held to the new range (without emitting valueChanged).
    void setRange(int minimum, int maximum);
    void setValue(int value);

signals:
    // Only for a change made by the user.
    void valueChanged(int value);

private:
    void _step(int delta);
    void _refresh();

    int _minimum;
    int _maximum;
    int _value;
    QPushButton* _minus = nullptr;
    QLabel* _shown = nullptr;
    QPushButton* _plus = nullptr;
};

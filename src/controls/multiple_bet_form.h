#pragma once

#include <QWidget>

#include <optional>

class NumberStepper;
class QGridLayout;
class QLabel;

// The shape of a multiple bet: how many keys, numbers and stars (three
// steppers, side by side when there is room for them, the key count above the
// other two otherwise) and what it comes to: the combinations of one key, the
// estimated cost of all the keys and, with more than one key, of one of them.
// The stars follow the numbers: their most is held to what the numbers allow.
class MultipleBetForm final : public QWidget {
    Q_OBJECT

public:
    // Narrower than this, the key-count stepper stands above the other two.
    static constexpr int kSteppersSideBySide = 350;

    MultipleBetForm(int keys, int numbers, int stars, QWidget* parent = nullptr);

    int keys() const { return _keys; }
    int numbers() const { return _numbers; }
    int stars() const { return _stars; }

signals:
    // The user changed the keys, numbers or stars.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _buildSummary();
    void _placeSteppers();
    void _refreshSummary();

    int _keys;
    int _numbers;
    int _stars;

    QWidget* _steppersBox = nullptr;
    QGridLayout* _steppers = nullptr;
    std::optional<bool> _steppersWide;
    NumberStepper* _keyStepper = nullptr;
    NumberStepper* _numbersStepper = nullptr;
    NumberStepper* _starsStepper = nullptr;
    QLabel* _combinationsValue = nullptr;
    QLabel* _costValue = nullptr;
    QLabel* _costPerKey = nullptr;
};

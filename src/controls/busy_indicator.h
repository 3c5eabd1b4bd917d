#pragma once

#include "theme/tokens.h"

#include <QWidget>

class QTimer;

// A small turning arc that says "working": in buttons, lists and sheets while
// an answer is awaited. It turns only while shown.
class BusyIndicator final : public QWidget {
    Q_OBJECT

public:
    explicit BusyIndicator(int size = 18, QRgb colour = Colour::kTextStrong, QWidget* parent = nullptr);

    // A still frame of the arc, for icons (a button's spinner).
    static QPixmap frame(int step, int size, QRgb colour, qreal pixelRatio);
    // The arc turns in kSteps steps of kStepMs each.
    static constexpr int kSteps = 12;
    static constexpr int kStepMs = 80;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QRgb _colour;
    int _step = 0;
    QTimer* _timer = nullptr;
};

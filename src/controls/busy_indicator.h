#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// A turning arc that says "working on it". It turns only while visible.
class BusyIndicator final : public QWidget {
    Q_OBJECT

public:
    explicit BusyIndicator(int side = 32, QWidget* parent = nullptr);

    // One frame of the arc (step 0..11), for a button's icon.
    static QPixmap frame(int step, int side, const QColor& colour, qreal pixelRatio);
    static constexpr int kSteps = 12;
    static constexpr int kStepMs = 60;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer _timer;
    int _step = 0;
};

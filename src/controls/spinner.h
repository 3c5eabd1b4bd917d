#pragma once

#include <QWidget>

class QTimer;

// A turning circle: an arc that goes round while the widget is shown.
class Spinner final : public QWidget {
    Q_OBJECT

public:
    explicit Spinner(QRgb colour, int size = 40, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QRgb _colour;
    QTimer* _timer = nullptr;
    int _angle = 0;
};

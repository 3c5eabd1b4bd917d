#pragma once

#include <QTimer>
#include <QWidget>

// A turning arc that says "working": shown while a page waits for the service.
// It turns only while visible.
class BusyIndicator final : public QWidget {
    Q_OBJECT

public:
    explicit BusyIndicator(int size = 32, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {_size, _size}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int _size;
    int _step = 0;
    QTimer _timer;
};

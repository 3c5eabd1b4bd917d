#pragma once

#include <QAbstractButton>

// An on/off switch: a rounded track with a round knob, in the accent colour
// when on. Space toggles it; it shows the focus ring on its track.
class ToggleSwitch final : public QAbstractButton {
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    void setAccent(QRgb colour);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    QRgb _accent;
};

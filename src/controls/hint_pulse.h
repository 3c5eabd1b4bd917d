#pragma once

#include <QElapsedTimer>
#include <QGraphicsEffect>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

// The slow pulse of a hint: its opacity runs from 0.6 to 1.0 and back, 1.5 s
// each way, at about 20 frames a second. Each frame draws one picture of the
// hint, made again only when the hint changes (size, style, font, scale), so
// the text is not laid out anew every frame; the pulse stops while the hint
// is hidden or its window minimised, and starts again when it is shown.
class HintPulse final : public QGraphicsEffect {
    Q_OBJECT

public:
    static constexpr double kLow = 0.6;
    static constexpr double kHigh = 1.0;
    static constexpr int kHalfPeriodMs = 1500;
    static constexpr int kFrameMs = 50;

    // Becomes `target`'s graphics effect.
    explicit HintPulse(QWidget* target);

    // The opacity `ms` into the pulse (0.6 at 0, 1.0 at 1500, 0.6 at 3000, ...).
    static double opacityAt(qint64 ms);

    double opacity() const { return _opacity; }
    bool isRunning() const { return _timer.isActive(); }
    // How many pictures of the hint were made.
    int pictures() const { return _pictures; }
    // Moves the pulse to `ms` into its cycle (what each frame does with the time since it started).
    void showPhase(qint64 ms);

protected:
    void draw(QPainter* painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void frame();
    void followRunning();
    void watchWindow();

    QWidget* _target;
    QPointer<QWidget> _window;
    QTimer _timer;
    QElapsedTimer _clock;
    double _opacity = kLow;
    QPixmap _picture;
    QPoint _offset;
    qreal _pictureRatio = 0;
    int _pictures = 0;
};

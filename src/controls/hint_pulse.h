#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

class QWidget;

// The slow pulse of a hint: its opacity runs from 0.6 to 1.0 and back, 1.5 s
// each way, at about 20 frames a second. The hint paints itself from two kept
// pictures, what lies behind it and the hint itself, the second laid over the
// first at the frame's opacity, as an opaque widget: a frame repaints only the
// hint's own rectangle, never the cards and window underneath, and lays out no
// text. The hint's picture is made again when the hint changes (size, style,
// font, scale); the one behind it, right after the event loop's turn, when
// anything around it repaints, moves or resizes (until then the hint is drawn
// over what lies behind it, as any see-through widget). The pulse stops while
// the hint is hidden or its window minimised, and starts again when it is shown.
class HintPulse final : public QObject {
    Q_OBJECT

public:
    static constexpr double kLow = 0.6;
    static constexpr double kHigh = 1.0;
    static constexpr int kHalfPeriodMs = 1500;
    static constexpr int kFrameMs = 50;

    // Paints `target` from now on; lives as long as it.
    explicit HintPulse(QWidget* target);

    // The opacity `ms` into the pulse (0.6 at 0, 1.0 at 1500, 0.6 at 3000, ...).
    static double opacityAt(qint64 ms);

    double opacity() const { return _opacity; }
    bool isRunning() const { return _timer.isActive(); }
    // How many pictures of the hint, and of what lies behind it, were made.
    int pictures() const { return _pictures; }
    int backgrounds() const { return _backgrounds; }
    // Moves the pulse to `ms` into its cycle (what each frame does with the time since it started).
    void showPhase(qint64 ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Capture { None, Hint, Background };

    void frame();
    void followRunning();
    void watchAncestors();
    void watchDescendants(QObject* object);
    void paintHint();
    void makePicture(qreal ratio);
    // Drops the picture of what lies behind: the hint is see-through until the next one.
    void dropBackground();
    // A new picture of what lies behind after this turn of the event loop.
    void renewBackground();
    void makeBackground();

    QWidget* _target;
    QPointer<QWidget> _window;
    QList<QPointer<QWidget>> _ancestors;
    QTimer _timer;
    QElapsedTimer _clock;
    double _opacity = kLow;
    Capture _capture = Capture::None;
    bool _backgroundDue = false;
    QPixmap _picture;
    QPixmap _background;
    int _pictures = 0;
    int _backgrounds = 0;
};

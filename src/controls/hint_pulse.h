#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>

class QImage;
class QWidget;

// Where a hint's finished frames can go straight on screen, past the window's
// backing store: a frame is made once per step of opacity and kept by the
// display, and showing it again is one small request, not a repaint and an
// upload of its pixels. A frame's key stands for its opacity.
class HintScreen {
public:
    virtual ~HintScreen() = default;
    // Whether kept frames can be shown in `window` (a top-level widget) now.
    virtual bool accepts(QWidget* window) = 0;
    virtual bool keeps(int key) const = 0;
    // Keeps `frame` (native pixels, opaque) as the frame of `key`.
    virtual void keep(int key, const QImage& frame) = 0;
    // Shows the part `visible` of the frame of `key` laid with its top-left
    // corner at `origin` (native pixels of `window`).
    virtual void show(int key, QWidget* window, QPoint origin, const QRect& visible) = 0;
    // Forgets every kept frame.
    virtual void drop() = 0;
    // The display the program runs on, or none where frames can only be painted.
    static std::unique_ptr<HintScreen> forPlatform();
};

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
// Where the display keeps frames (X11), a frame whose hint is in plain view is
// laid from there instead of being painted: nothing in the window repaints.
class HintPulse final : public QObject {
    Q_OBJECT

public:
    static constexpr double kLow = 0.6;
    static constexpr double kHigh = 1.0;
    static constexpr int kHalfPeriodMs = 1500;
    static constexpr int kFrameMs = 50;

    // Paints `target` from now on; lives as long as it.
    explicit HintPulse(QWidget* target, std::unique_ptr<HintScreen> screen = HintScreen::forPlatform());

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
    // Lays the frame of the opacity now from the display's kept frames; false when it has to be painted.
    bool showKeptFrame();
    // The hint's rectangle in its window, cut to what its parents show; empty
    // when another widget or an effect is drawn over any of it.
    QRect plainView() const;
    QImage composeFrame() const;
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
    std::unique_ptr<HintScreen> _screen;
    // The pictures the display's kept frames were made from.
    std::pair<qint64, qint64> _framesOf{0, 0};
    int _pictures = 0;
    int _backgrounds = 0;
};

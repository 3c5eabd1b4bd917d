#pragma once

#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AppNavigator;
class QLabel;
struct TextStyle;

// The splash's sense of time: how long it has been shown and its one-shot
// waits. The program's own is a monotonic clock with precise timers (a coarse
// timer may fire up to 5 % early); tests install one they move by hand.
class SplashTimer {
public:
    virtual ~SplashTimer() = default;
    // Time since `restart`.
    virtual std::chrono::milliseconds elapsed() const = 0;
    virtual void restart() = 0;
    // Calls `fire` once, `delay` from now, unless `context` is gone by then.
    virtual void singleShot(std::chrono::milliseconds delay, QObject* context, std::function<void()> fire) = 0;
};

// The first page: opens the local database, settles the language, asks
// whether a session exists, holds for two more seconds, then hands over to
// the shell or the sign-in page. It never shows for more than kMaxShown in
// all: a session check that has not answered by then counts as offline (a
// stored session goes on to the shell, none to the sign-in page), and the
// hold shrinks to what is left.
class SplashScreen final : public QWidget {
    Q_OBJECT

public:
    explicit SplashScreen(AppNavigator& navigator, QWidget* parent = nullptr);
    ~SplashScreen() override;

    static constexpr int kAnimationMs = 1500;
    static constexpr std::chrono::milliseconds kMaxShown{5000};
    // A wait longer than this shows a line saying what the splash waits for.
    static constexpr std::chrono::milliseconds kPatience{1000};
    static std::chrono::milliseconds holdTime();
    // Test seam: a shorter hold.
    static void setHoldTimeForTests(std::optional<std::chrono::milliseconds> hold);
    // Test seam: the timer every splash created from now on uses; nullptr restores the real one.
    static void setTimerForTests(std::shared_ptr<SplashTimer> timer);

    qreal fade() const { return _fade; }
    qreal scale() const { return _scale; }

    // The language rule applied after the first frame: the system's language
    // when supported, else English. Saves nothing.
    static void detectSystemLanguage();

    // The line under the indicator ("A ligar ao servidor…"); empty when none shows.
    QString statusText() const;

signals:
    // The first frame is on screen and the system language has been applied.
    void firstFrameShown();
    void sessionChecked(bool loggedIn);
    // A wait begun by `_sleep` or the session budget is over.
    void waitOver(int ticket);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _build();
    // A line of text under the column, inserted at `index` of its layout.
    QLabel* _line(const QString& name, const TextStyle& style, QRgb colour, int index);
    QCoro::Task<> _initialize();
    // The session check's answer, or none when it did not come within `timeout`.
    QCoro::Task<std::optional<bool>> _checkSession(std::chrono::milliseconds timeout);
    std::chrono::milliseconds _remaining() const;
    // Resumes after `duration` by the splash's timer.
    QCoro::Task<> _sleep(std::chrono::milliseconds duration);
    void _setStatus(const QString& text);
    void _showFailure(const QString& message);

    AppNavigator& _navigator;
    QVariantAnimation _controller;
    qreal _fade = 0;
    qreal _scale = 0.8;
    bool _firstFrameSeen = false;
    QWidget* _column = nullptr;
    QLabel* _logo = nullptr;
    QPixmap _logoPixmap;
    QLabel* _failure = nullptr;
    QLabel* _status = nullptr;
    std::shared_ptr<SplashTimer> _timer;
    int _waitTicket = 0;
    int _sessionTicket = 0;
    std::optional<bool> _sessionAnswer;
    bool _closing = false; // set first thing in the destructor
    QWidget* _spinner = nullptr;
};

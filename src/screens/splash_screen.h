#pragma once

#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <QCoroTask>

#include <chrono>

class AppNavigator;
class QLabel;

// The first page: opens the local database, settles the language, asks
// whether a session exists, holds for two more seconds, then hands over to
// the shell or the sign-in page.
class SplashScreen final : public QWidget {
    Q_OBJECT

public:
    explicit SplashScreen(AppNavigator& navigator, QWidget* parent = nullptr);

    static constexpr int kAnimationMs = 1500;
    static std::chrono::milliseconds holdTime();
    // Test seam: a shorter hold.
    static void setHoldTimeForTests(std::optional<std::chrono::milliseconds> hold);

    qreal fade() const { return _fade; }
    qreal scale() const { return _scale; }

    // The language rule applied after the first frame: the system's language
    // when supported, else English. Saves nothing.
    static void detectSystemLanguage();

signals:
    // The first frame is on screen and the system language has been applied.
    void firstFrameShown();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _build();
    QCoro::Task<> _initialize();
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
    QWidget* _spinner = nullptr;
};

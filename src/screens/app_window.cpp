#include "screens/app_window.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {
constexpr int kTransitionMs = 300;
} // namespace

AppWindow::AppWindow(Screens screens, QWidget* parent)
    : QWidget(parent)
    , _screens(std::move(screens))
{
    setObjectName(QStringLiteral("appWindow"));
    setWindowTitle(QStringLiteral("Quintara Pro"));
    setMinimumSize(360, 560);
    resize(1280, 800);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void AppWindow::showSplash()
{
    // The splash fades its own content in; its background is there from the first frame.
    replaceWith(_screens.splash(*this), false);
}

void AppWindow::showShell()
{
    replaceWith(new HomeScreen(*this, _screens.pages, _screens.shellOptions));
}

void AppWindow::showSignIn()
{
    replaceWith(_screens.signIn(*this));
}

void AppWindow::replaceWith(QWidget* screen, bool fadeIn)
{
    if (_current) {
        _current->hide();
        _current->deleteLater();
    }
    _current = screen;
    layout()->addWidget(screen);
    if (!fadeIn) {
        screen->show();
        screen->setFocus();
        return;
    }
    // A short fade, the desktop's counterpart of a page transition.
    auto* effect = new QGraphicsOpacityEffect(screen);
    effect->setOpacity(0);
    screen->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", screen);
    fade->setDuration(kTransitionMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    connect(fade, &QPropertyAnimation::finished, screen, [screen] { screen->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    screen->show();
    screen->setFocus();
}

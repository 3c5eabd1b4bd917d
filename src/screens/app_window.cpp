#include "screens/app_window.h"

#include "services/settings.h"

#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kTransitionMs = 300;
// Room kept above the window for its title bar.
constexpr int kTitleBar = 32;
// Less than this of the window on a screen counts as off-screen.
constexpr int kMinimumVisible = 120;

// Parses the "x,y,width,height" text that _savePlacement writes. A missing entry becomes an empty
// string, which splits into one part and fails the count check. A size of zero is refused by
// isValid, so "10,20,0,600" gives nothing.
std::optional<QRect> readRect(const std::optional<QString>& text)
{
    const QStringList parts = text.value_or(QString()).split(QLatin1Char(','));
    if (parts.size() != 4) {
        return std::nullopt;
    }
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts.at(i).toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    const QRect rect(values[0], values[1], values[2], values[3]);
    return rect.isValid() ? std::optional<QRect>(rect) : std::nullopt;
}

} // namespace

AppWindow::AppWindow(Screens screens, QWidget* parent)
    : QWidget(parent)
    , _screens(std::move(screens))
{
    setObjectName(QStringLiteral("appWindow"));
    setWindowTitle(QStringLiteral("Quintara Pro"));
    // Low enough for a 1280×800 screen at 200 % (640×400 logical pixels, title bar included).
    setMinimumSize(360, 340);
    resize(kDefaultSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QRect AppWindow::fitPlacement(const std::optional<QRect>& saved, const QList<QRect>& screens, QSize preferred)
{
    if (screens.isEmpty()) {
        return saved.value_or(QRect(QPoint(0, 0), preferred));
    }
    const auto fitInto = [](QRect window, const QRect& area) {
        const QRect usable = area.adjusted(0, kTitleBar, 0, 0);
        window.setWidth(std::min(window.width(), usable.width()));
        window.setHeight(std::min(window.height(), usable.height()));
        // The shrinking above must come first, since std::clamp needs its lower bound to be no
        // greater than its upper one. QRect::right() is left + width - 1, hence the + 1: on an
        // area 0 to 1919 a window 1280 wide may start at 640 at most, so a saved left of 1500
        // becomes 640.
        window.moveLeft(std::clamp(window.left(), usable.left(), usable.right() - window.width() + 1));
        window.moveTop(std::clamp(window.top(), usable.top(), usable.bottom() - window.height() + 1));
        return window;
    };
    if (saved && saved->isValid()) {
        const QRect* best = nullptr;
        int bestArea = 0;
        for (const QRect& screen : screens) {
            const QRect shared = screen.intersected(*saved);
            const int area = shared.width() * shared.height();
            // The overlap must reach the minimum in both directions, so a long thin strip does not
            // count. On equal areas the earlier screen wins.
            if (shared.width() >= kMinimumVisible && shared.height() >= kMinimumVisible && area > bestArea) {
                best = &screen;
                bestArea = area;
            }
        }
        if (best) {
            return fitInto(*saved, *best);
        }
    }
    const QRect& primary = screens.first();
    QRect window(QPoint(0, 0), preferred);
    window.moveCenter(primary.center());
    return fitInto(window, primary);
}

void AppWindow::showWithSavedPlacement()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.append(screen->availableGeometry());
    }
    setGeometry(fitPlacement(readRect(Settings::find(Settings::kWindowGeometry)), screens, kDefaultSize));
    if (Settings::read(Settings::kWindowMaximized)) {
        showMaximized();
    } else {
        show();
    }
}

void AppWindow::closeEvent(QCloseEvent* event)
{
    _savePlacement();
    QWidget::closeEvent(event);
}

void AppWindow::_savePlacement()
{
    const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    Settings::write(
        Settings::kWindowGeometry,
        QStringLiteral("%1,%2,%3,%4").arg(normal.x()).arg(normal.y()).arg(normal.width()).arg(normal.height()));
    Settings::write(Settings::kWindowMaximized, isMaximized());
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
        // The old screen may be the caller, as when the sign-in page asks for the shell, so it is
        // only hidden now and deleted once control is back in the event loop.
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
    // Dropping the effect also deletes it, and the screen then paints directly again. With the
    // screen as context and parent, a screen replaced in mid-fade takes the animation and this
    // connection with it.
    connect(fade, &QPropertyAnimation::finished, screen, [screen] { screen->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    screen->show();
    screen->setFocus();
}

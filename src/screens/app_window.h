#pragma once

#include "screens/app_navigator.h"
#include "screens/home_screen.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

// The application window ("Quintara Pro"): shows the splash, then the sign-in
// page or the shell, each replacing the previous one for good.
class AppWindow final : public QWidget, public AppNavigator {
    Q_OBJECT

public:
    struct Screens {
        std::function<QWidget*(AppNavigator&)> splash;
        std::function<QWidget*(AppNavigator&)> signIn;
        HomeScreen::PageFactories pages;
        HomeScreen::Options shellOptions;
    };

    explicit AppWindow(Screens screens, QWidget* parent = nullptr);

    static constexpr QSize kDefaultSize{1280, 800};
    // Where the window may open: the saved rectangle when it fits on one of the
    // screens' available areas (moved and shrunk onto the screen it mostly lies
    // on, title bar kept reachable), otherwise `preferred` centred on the first screen.
    static QRect fitPlacement(const std::optional<QRect>& saved, const QList<QRect>& screens, QSize preferred);

    // Shows the window where it was when last closed, maximised if it was.
    void showWithSavedPlacement();

    void showSplash();
    void showShell() override;
    void showSignIn() override;

    QWidget* currentScreen() const { return _current; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void replaceWith(QWidget* screen, bool fadeIn = true);
    void _savePlacement();

    Screens _screens;
    QPointer<QWidget> _current;
};

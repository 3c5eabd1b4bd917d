#pragma once

#include "screens/app_navigator.h"
#include "screens/home_screen.h"

#include <QPointer>
#include <QWidget>

#include <functional>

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

    void showSplash();
    void showShell() override;
    void showSignIn() override;

    QWidget* currentScreen() const { return _current; }

private:
    void replaceWith(QWidget* screen, bool fadeIn = true);

    Screens _screens;
    QPointer<QWidget> _current;
};

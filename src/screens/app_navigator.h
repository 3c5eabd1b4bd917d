#pragma once

// Replaces the page the application window shows. The start-up splash, the
// sign-in page and the settings page use it to move between the two frames.
class AppNavigator {
public:
    virtual ~AppNavigator() = default;
    // The navigation shell (signed in).
    virtual void showShell() = 0;
    // The sign-in page.
    virtual void showSignIn() = 0;
};

#pragma once

#include "controls/status_bar.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <QCoroTask>

#include <functional>

class AppNavigator;
class Sidebar;

// The frame that shows one page at a time: a sidebar when the window is at
// least 600 wide, a top bar with a drawer when narrower, and the status bar.
// Choosing a page replaces the page area only; the frame stays. A page that
// opens gets the focus on its first field. Escape closes the drawer. Runs the
// start tasks of a signed-in run.
class HomeScreen final : public QWidget {
    Q_OBJECT

public:
    using PageFactory = std::function<QWidget*()>;
    using PageFactories = QHash<QString, PageFactory>;

    struct Options {
        bool runStartTasks = true; // identity, key upload, health, heartbeat, update check
        bool firstLaunch = true;   // after the update check: onboarding and the tour question, when not seen
    };

    HomeScreen(AppNavigator& navigator, PageFactories pages, Options options, QWidget* parent = nullptr);
    ~HomeScreen() override;

    static constexpr int kDesktopWidth = 600;
    static constexpr std::chrono::seconds kHeartbeatInterval{60};
    // The first-launch dialogs wait this long after the update check.
    static constexpr std::chrono::milliseconds kFirstLaunchPause{500};

    const QString& selectedPage() const { return _selectedPage; }
    QWidget* currentPage() const { return _page; }
    bool isDesktopFrame() const { return _desktop; }
    StatusBar* statusBar() const { return _statusBar; }
    // Whether the start's health check has had its answer (or its failure).
    bool healthChecked() const { return _healthChecked; }

    void selectPage(const QString& id);
    // Builds the whole frame and its page anew, in the current language.
    void _onLanguageChanged();
    // The same, once the event that asks for it has been handled: the page
    // that asks is deleted by the rebuild. After a change of language or theme
    // the keyboard goes back to the new page's control named `focusOn`, if any.
    void requestLanguageRebuild(const QString& focusOn = {});
    // Replaces the shell by the sign-in page (after sign-out).
    void showSignIn();
    // The shell a widget is shown in, if any.
    static HomeScreen* of(const QWidget* widget);
    void openDrawer();
    void closeDrawer();
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _buildFrame();
    QWidget* _buildDesktopFrame();
    QWidget* _buildCompactFrame();
    QWidget* _buildTopBar();
    QWidget* _buildPageArea();
    void _showPage();
    void _replacePage();
    void _startTasks();
    void _keepFocusOnPage(QWidget* old, QWidget* now);
    QCoro::Task<> _loadInitialData();
    QCoro::Task<> _checkUpdatesThenWalkthrough();
    QCoro::Task<> _checkFirstLaunch();
    QCoro::Task<> _recheckSession();
    void _sendHeartbeat();

    AppNavigator& _navigator;
    PageFactories _pages;
    Options _options;
    QString _selectedPage = QStringLiteral("home");
    QString _focusAfterRebuild;
    // The page control that lost the focus by being switched off, until it is switched on again.
    QPointer<QWidget> _awaitingEnabled;
    bool _desktop = true;
    bool _connected = false;
    bool _healthChecked = false;
    bool _afterFirstFrameStarted = false;
    bool _firstLaunchStarted = false;
    bool _recheckingSession = false;
    QPointer<QWidget> _frame;
    QPointer<QWidget> _page;
    QPointer<QWidget> _pageHolder;
    QPointer<StatusBar> _statusBar;
    QPointer<Sidebar> _sidebar;
    QPointer<QWidget> _menuButton;
    QPointer<Sidebar> _drawer;
    QPointer<QWidget> _scrim;
    QTimer _heartbeat;
};

#include "screens/home_screen.h"

#include "controls/accessibility.h"
#include "controls/brand.h"
#include "controls/focus.h"
#include "controls/onboarding_dialog.h"
#include "controls/sidebar.h"
#include "controls/snack_bar.h"
#include "controls/status_bar.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "screens/app_navigator.h"
#include "screens/page_table.h"
#include "screens/update_dialog.h"
#include "screens/walkthrough_screen.h"
#include "services/api_service.h"
#include "services/auth_service.h"
#include "services/connection_state.h"
#include "services/country_detection_service.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "services/version_service.h"
#include "theme/icons.h"
#include "theme/tokens.h"
#include "usecases/first_launch.h"
#include "usecases/user_identity.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <QCoroSignal>

#include <memory>

namespace {

constexpr int kDrawerAnimationMs = 220;

// Dims the page under the open drawer; a press on it closes the drawer.
class Scrim final : public QWidget {
    Q_OBJECT

public:
    explicit Scrim(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("drawerScrim"));
    }

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Theme::colour(Colour::kScrim)); }
    void mousePressEvent(QMouseEvent* event) override
    {
        // The press ends here; left unaccepted, it would travel on to the shell underneath.
        event->accept();
        emit pressed();
    }
};

} // namespace

HomeScreen::HomeScreen(AppNavigator& navigator, PageFactories pages, Options options, QWidget* parent)
    : QWidget(parent)
    , _navigator(navigator)
    , _pages(std::move(pages))
    , _options(options)
{
    setObjectName(QStringLiteral("homeScreen"));
    _desktop = width() >= kDesktopWidth;
    connect(qApp, &QApplication::focusChanged, this, &HomeScreen::_keepFocusOnPage);
    _buildFrame();
    if (_options.runStartTasks) {
        _startTasks();
    }
}

HomeScreen::~HomeScreen()
{
    // The pages are deleted after this: their focus changes are no longer this shell's.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    _heartbeat.stop();
}

void HomeScreen::_keepFocusOnPage(QWidget* old, QWidget* now)
{
    if (_awaitingEnabled && now && now != _page) {
        _awaitingEnabled->removeEventFilter(this);
        _awaitingEnabled.clear();
    }
    // A page control that is switched off or hidden while it has the focus (a button
    // busy with its action) would hand the keyboard on to the menu: it stays on the page,
    // and goes back to the control once it is usable again.
    if (!_page || !old || old == _page || !_page->isAncestorOf(old) || (now && _page->isAncestorOf(now))) {
        return;
    }
    const bool switchedOff = !old->isEnabled();
    if (!switchedOff && old->isVisible()) {
        return;
    }
    QPointer<QWidget> page = _page;
    if (switchedOff && old->isVisible()) {
        _awaitingEnabled = old;
        old->installEventFilter(this);
    }
    QTimer::singleShot(0, page, [page, target = QPointer<QWidget>(old)] {
        QWidget* focused = QApplication::focusWidget();
        if (!page || (focused && page->isAncestorOf(focused))) {
            return;
        }
        if (target && target->isEnabled() && target->isVisible()) {
            target->setFocus(Qt::OtherFocusReason);
        } else if (!target || !target->isVisible()) {
            if (!Focus::moveToFirstField(page)) {
                page->setFocus(Qt::OtherFocusReason);
            }
        } else {
            page->setFocus(Qt::OtherFocusReason);
        }
    });
}

bool HomeScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _awaitingEnabled && event->type() == QEvent::EnabledChange && _awaitingEnabled->isEnabled()) {
        QWidget* target = _awaitingEnabled;
        target->removeEventFilter(this);
        _awaitingEnabled.clear();
        QWidget* focused = QApplication::focusWidget();
        if (_page && (!focused || focused == _page) && target->isVisible()) {
            target->setFocus(Qt::OtherFocusReason);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HomeScreen::_startTasks()
{
    // The chip follows every exchange with the service: a failed request or heartbeat, then its next answer.
    connect(&ConnectionState::instance(), &ConnectionState::changed, this, [this](bool answering) {
        _connected = answering;
        if (_statusBar) {
            _statusBar->setConnected(answering);
        }
    });
    QCoro::connect(_loadInitialData(), this, [] {});
    _sendHeartbeat();
    _heartbeat.setInterval(kHeartbeatInterval);
    connect(&_heartbeat, &QTimer::timeout, this, &HomeScreen::_sendHeartbeat);
    _heartbeat.start();
}

void HomeScreen::_sendHeartbeat()
{
    QCoro::connect(ApiService::instance().sendHeartbeat(), this, [] {});
    // The heartbeat also drives the retry of an unconfirmed session. The flag keeps a second check
    // from starting while one that outlasts the interval is still waiting.
    if (AuthService::instance().isSessionUnconfirmed() && !_recheckingSession) {
        QCoro::connect(_recheckSession(), this, [] {});
    }
}

QCoro::Task<> HomeScreen::_recheckSession()
{
    // The start-up check got no verdict: the session was kept, and is judged once the service answers.
    QPointer<HomeScreen> self(this);
    _recheckingSession = true;
    const AuthService::SessionCheck verdict = co_await AuthService::instance().checkSession();
    if (!self) {
        co_return;
    }
    _recheckingSession = false;
    if (verdict == AuthService::SessionCheck::Refused) {
        SnackBar::show(this, AppTexts::get("settings_session_ended"), SnackBar::Kind::Warning);
        showSignIn();
    }
}

QCoro::Task<> HomeScreen::_loadInitialData()
{
    QPointer<HomeScreen> self(this);
    UserIdentity::refresh();
    ApiService& api = ApiService::instance();
    QCoro::connect(api.syncLocalKeysToServer(), this, [](int) {});
    const bool healthy = co_await api.checkHealth();
    if (!self) {
        co_return;
    }
    // Only an answering, healthy server counts as a connection; later exchanges move the chip on.
    ConnectionState::instance().report(healthy);
    _connected = healthy;
    _healthChecked = true;
    if (_statusBar) {
        _statusBar->setConnected(healthy);
    }
}

void HomeScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget can be shown many times; the flag lets the start dialogs run once per shell. The
    // zero timer opens them from the event loop instead of from inside the show event.
    if (_options.runStartTasks && !_afterFirstFrameStarted) {
        _afterFirstFrameStarted = true;
        QTimer::singleShot(0, this, [this] { QCoro::connect(_checkUpdatesThenWalkthrough(), this, [] {}); });
    }
}

QCoro::Task<> HomeScreen::_checkUpdatesThenWalkthrough()
{
    QPointer<HomeScreen> self(this);
    const auto update = co_await VersionService::instance().checkForUpdates();
    if (!self) {
        co_return;
    }
    if (update) {
        // A mandatory update is never closed: an outdated program goes no further.
        co_await DialogFrame::ask(new UpdateDialog(*update, this));
        if (!self) {
            co_return;
        }
    }
    if (_firstLaunchStarted || !_options.firstLaunch) {
        co_return;
    }
    _firstLaunchStarted = true;
    // The pause belongs to the page: nothing waits on when the page is gone.
    QTimer::singleShot(kFirstLaunchPause, this, [this] { QCoro::connect(_checkFirstLaunch(), this, [] {}); });
}

QCoro::Task<> HomeScreen::_checkFirstLaunch()
{
    QPointer<HomeScreen> self(this);
    if (!isVisible()) {
        co_return;
    }
    const auto seen = [](bool (LocalDatabase::*flag)()) {
        try {
            return (LocalDatabase::instance().*flag)();
        } catch (const std::exception& error) {
            logLine(QStringLiteral("[HomeScreen] First-launch flags unavailable: ") + errorText(error));
            return true;
        }
    };
    const auto markSeen = [](void (LocalDatabase::*flag)()) {
        try {
            (LocalDatabase::instance().*flag)();
        } catch (const std::exception& error) {
            logLine(QStringLiteral("[HomeScreen] First-launch flag not stored: ") + errorText(error));
        }
    };
    if (!seen(&LocalDatabase::hasSeenOnboarding)) {
        co_await DialogFrame::ask(new OnboardingDialog(
            &FirstLaunch::keptDraws, [markSeen] { markSeen(&LocalDatabase::setOnboardingSeen); }, this));
        if (!self) {
            co_return;
        }
    }
    if (seen(&LocalDatabase::hasSeenWalkthrough)) {
        co_return;
    }
    const bool wanted = co_await showWalkthroughPrompt(this);
    if (!self) {
        co_return;
    }
    if (wanted) {
        auto tour = std::make_shared<QPointer<WalkthroughScreen>>();
        *tour = WalkthroughScreen::openOver(this, [tour, markSeen] {
            markSeen(&LocalDatabase::setWalkthroughSeen);
            if (*tour) {
                (*tour)->close();
            }
        });
    } else {
        markSeen(&LocalDatabase::setWalkthroughSeen);
        SnackBar::show(this, AppTexts::get("tour_available_in_settings",
                                           {{"settings", AppTranslations::get(QStringLiteral("set_title"))},
                                            {"tour", AppTranslations::get(QStringLiteral("walkthrough_title"))}}));
    }
}

void HomeScreen::requestLanguageRebuild(const QString& focusOn)
{
    _focusAfterRebuild = focusOn;
    QTimer::singleShot(0, this, &HomeScreen::_onLanguageChanged);
}

void HomeScreen::showSignIn()
{
    // The navigator replaces (and deletes) this shell: nothing may follow.
    _navigator.showSignIn();
}

HomeScreen* HomeScreen::of(const QWidget* widget)
{
    // The search starts at the parent, so passing the shell itself does not find it. A null widget
    // gives null.
    for (QWidget* at = widget ? widget->parentWidget() : nullptr; at; at = at->parentWidget()) {
        if (auto* shell = qobject_cast<HomeScreen*>(at)) {
            return shell;
        }
    }
    return nullptr;
}

void HomeScreen::selectPage(const QString& id)
{
    const QString resolved = PageTable::resolve(id, _pages.keys());
    // Comes before the early return, so choosing the page already on show still closes the drawer.
    closeDrawer();
    if (resolved == _selectedPage && _page) {
        return;
    }
    _selectedPage = resolved;
    // The drawer needs no update: it was closed above and reads _selectedPage when it is next
    // built.
    if (_sidebar) {
        _sidebar->setSelected(resolved);
    }
    _replacePage();
}

void HomeScreen::_replacePage()
{
    // _showPage builds a page only when _page reads as null, so the old one has to go first.
    // _selectedPage must already name the new page.
    delete _page;
    _showPage();
}

void HomeScreen::_onLanguageChanged()
{
    // Without this, _buildFrame would carry the page over with its texts in the old language.
    if (_page) {
        delete _page;
    }
    _buildFrame();
}

void HomeScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool desktop = event->size().width() >= kDesktopWidth;
    if (desktop != _desktop) {
        _desktop = desktop;
        _buildFrame();
    }
    // The drawer and the scrim lie outside the layout, so their sizes are followed by hand.
    if (_drawer) {
        _drawer->setFixedHeight(height());
    }
    if (_scrim) {
        _scrim->setGeometry(rect());
    }
}

void HomeScreen::setVisible(bool visible)
{
    // A window resized while hidden gets its resize event only once it shows, after its layout has
    // set its minimum: the frame follows the width it is about to show at, so that the wider
    // frame's minimum (sidebar and page side by side) does not widen a narrow window.
    if (visible && !isVisible() && (width() >= kDesktopWidth) != _desktop) {
        _desktop = !_desktop;
        _buildFrame();
    }
    QWidget::setVisible(visible);
}

void HomeScreen::_buildFrame()
{
    // The page on show survives a change of frame; it is built anew only when another is chosen.
    QWidget* keep = nullptr;
    if (_page && _page->property("pageId").toString() == _selectedPage) {
        keep = _page;
        // Takes the page out of the old frame; as its descendant it would be destroyed with it
        // below.
        keep->setParent(nullptr);
    } else if (_page) {
        delete _page;
    }
    closeDrawer();
    delete _frame;
    if (!layout()) {
        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(0, 0, 0, 0);
    }
    _frame = _desktop ? _buildDesktopFrame() : _buildCompactFrame();
    layout()->addWidget(_frame);
    // Null when nothing was kept, which makes _showPage build the selected page.
    _page = keep;
    _showPage();
}

QWidget* HomeScreen::_buildDesktopFrame()
{
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("desktopFrame"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* sidebar = new Sidebar(NavItem::Style::Sidebar, _selectedPage, PageTable::menu(_pages.keys()),
                                [this](const QString& id) { selectPage(id); });
    // The sidebar lists the M1lhão page by the country detected.
    QCoro::connect(CountryDetectionService::instance().detectCountryIfNeeded(), sidebar,
                   [sidebar](std::optional<QString> country) { sidebar->setDetectedCountry(std::move(country)); });
    _sidebar = sidebar;
    row->addWidget(_sidebar);
    row->addWidget(_buildPageArea(), 1);
    return frame;
}

// Shared by both frames. Each call points _pageHolder and _statusBar at the new widgets, so it
// must run before _showPage.
QWidget* HomeScreen::_buildPageArea()
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _pageHolder = new QWidget;
    _pageHolder->setObjectName(QStringLiteral("pageHolder"));
    auto* holder = new QVBoxLayout(_pageHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_pageHolder, 1);
    _statusBar = new StatusBar;
    // A new status bar starts from the last health result instead of waiting for another check.
    _statusBar->setConnected(_connected);
    column->addWidget(_statusBar);
    return area;
}

QWidget* HomeScreen::_buildTopBar()
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#topBar { background: %1; border-bottom: 1px solid %2; }")
                           .arg(Theme::css(Colour::kChrome), Theme::css(Colour::kHairline)));
    bar->setFixedHeight(56);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(Space::kS, 0, Space::kS, 0);
    auto* menu = new QPushButton;
    menu->setObjectName(QStringLiteral("menuButton"));
    Theme::setKind(menu, "icon");
    menu->setIcon(Icons::icon(QStringLiteral("menu"), Theme::colour(Colour::kTextStrong), 24));
    menu->setIconSize(QSize(24, 24));
    Accessibility::setToolTip(menu, AppTexts::get("shell_menu"));
    menu->setAccessibleName(AppTexts::get("shell_menu"));
    menu->setFixedSize(44, 44);
    connect(menu, &QPushButton::clicked, this, &HomeScreen::openDrawer);
    _menuButton = menu;
    row->addWidget(menu);
    row->addStretch(1);
    auto* logo = new QLabel;
    logo->setPixmap(Brand::logo(32));
    Accessibility::setDecorative(logo);
    row->addWidget(logo);
    row->addSpacing(8);
    row->addWidget(new BrandTitle(18, 13));
    row->addStretch(1);
    row->addSpacing(40);
    return bar;
}

QWidget* HomeScreen::_buildCompactFrame()
{
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("compactFrame"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_buildTopBar());
    column->addWidget(_buildPageArea(), 1);
    return frame;
}

void HomeScreen::_showPage()
{
    if (!_page) {
        const PageFactory factory = _pages.value(_selectedPage);
        _page = factory ? factory() : new QWidget;
        _page->setProperty("pageId", _selectedPage);
    }
    _pageHolder->layout()->addWidget(_page);
    _page->show();
    // After whoever showed the frame has placed its own focus.
    QTimer::singleShot(0, _page, [page = _page, focusOn = std::exchange(_focusAfterRebuild, QString())] {
        auto* named = focusOn.isEmpty() ? nullptr : page->findChild<QWidget*>(focusOn);
        if (named && named->isVisibleTo(page)) {
            named->setFocus(Qt::OtherFocusReason);
        } else if (!Focus::moveToFirstField(page)) {
            // Nothing to press yet (the page is loading): the keyboard waits on the page, not in the menu.
            page->setFocus(Qt::OtherFocusReason);
        }
    });
}

void HomeScreen::openDrawer()
{
    if (_desktop || _drawer) {
        return;
    }
    auto* scrim = new Scrim(this);
    scrim->setGeometry(rect());
    connect(scrim, &Scrim::pressed, this, &HomeScreen::closeDrawer);
    scrim->show();
    _scrim = scrim;

    auto* drawer = new Sidebar(
        NavItem::Style::Drawer, _selectedPage, PageTable::menu(_pages.keys()),
        [this](const QString& id) { selectPage(id); }, this);
    drawer->setFixedHeight(height());
    drawer->move(-Sidebar::kDrawerWidth, 0);
    drawer->show();
    // Keeps the drawer above the scrim, so presses on the drawer do not reach the scrim and close
    // it.
    drawer->raise();
    _drawer = drawer;
    // The drawer owns the animation, so closing it in mid-slide ends both together.
    auto* slide = new QPropertyAnimation(drawer, "pos", drawer);
    slide->setDuration(kDrawerAnimationMs);
    slide->setStartValue(QPoint(-Sidebar::kDrawerWidth, 0));
    slide->setEndValue(QPoint(0, 0));
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    NavItem* selected = drawer->item(_selectedPage);
    if (selected) {
        selected->setFocus(Qt::PopupFocusReason);
    }
}

void HomeScreen::closeDrawer()
{
    if (!_drawer) {
        return;
    }
    // Has to be read before the drawer is deleted. Focus returns to the menu button only if it was
    // inside the drawer, so closing does not pull it away from elsewhere.
    const bool hadFocus = _drawer->isAncestorOf(QApplication::focusWidget());
    delete _drawer;
    delete _scrim;
    if (hadFocus && _menuButton) {
        _menuButton->setFocus(Qt::PopupFocusReason);
    }
}

void HomeScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && _drawer) {
        closeDrawer();
        event->accept();
        return;
    }
    // PageDown / PageUp that no control took (the focus on a control above the
    // page's scroll area, or on the menu) scroll the page.
    if ((event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) && _page) {
        QScrollArea* widest = nullptr;
        for (QScrollArea* area : _page->findChildren<QScrollArea*>()) {
            if (area->isVisible() && area->verticalScrollBar()->maximum() > 0 &&
                (!widest || area->viewport()->width() * area->viewport()->height() >
                                widest->viewport()->width() * widest->viewport()->height())) {
                widest = area;
            }
        }
        if (widest) {
            widest->verticalScrollBar()->triggerAction(event->key() == Qt::Key_PageDown
                                                           ? QAbstractSlider::SliderPageStepAdd
                                                           : QAbstractSlider::SliderPageStepSub);
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

#include "home_screen.moc"

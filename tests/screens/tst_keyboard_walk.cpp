// Tab through the sign-in page and the shell as a keyboard user does: the page starts on its first field, and
// every stop is drawn differently while it has the focus.

#include "controls/dialog_frame.h"
#include "controls/focus.h"
#include "controls/return_key.h"
#include "i18n/translations.h"
#include "screens/app_navigator.h"
#include "screens/app_screens.h"
#include "screens/auth/auth_screen.h"
#include "screens/home_screen.h"
#include "screens/page_table.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/test_environment.h"
#include "theme/app_theme.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

class NoNavigation final : public AppNavigator {
public:
    void showShell() override {}
    void showSignIn() override {}
};

QString nameOf(const QWidget* widget)
{
    return widget ? (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                    : widget->objectName())
                  : QStringLiteral("<none>");
}

// Whether the outer band of the widget, where rings are drawn, differs between the two images.
bool edgesDiffer(const QImage& a, const QImage& b, int band)
{
    if (a.size() != b.size()) {
        return true;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool edge = x < band || y < band || x >= a.width() - band || y >= a.height() - band;
            if (edge && a.pixel(x, y) != b.pixel(x, y)) {
                return true;
            }
        }
    }
    return false;
}

// Presses Tab until the focus comes back to where it started; each stop is grabbed while focused and again once
// the focus has moved on. Returns the names of the stops whose look did not change.
QStringList unmarkedStops(QWidget* window, QStringList& walk)
{
    QWidget* start = QApplication::focusWidget();
    QList<QPair<QPointer<QWidget>, QImage>> focused;
    QWidget* current = start;
    for (int i = 0; i < 200; ++i) {
        focused.append({current, current->grab().toImage()});
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        walk << nameOf(current);
        if (!current || current == start || !window->isAncestorOf(current)) {
            break;
        }
    }
    QStringList unmarked;
    for (const auto& [widget, image] : focused) {
        if (widget && widget != QApplication::focusWidget() && !edgesDiffer(image, widget->grab().toImage(), 6)) {
            unmarked << nameOf(widget);
        }
    }
    return unmarked;
}

} // namespace

class TestKeyboardWalk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppTheme::apply(*qApp);
        ReturnKey::install(*qApp);
    }
    void init()
    {
        AppTranslations::setLanguage(QStringLiteral("pt"));
        _backend = std::make_unique<FakeBackend>();
        _profile = std::make_unique<IsolatedProfile>(_backend->url());
    }
    void cleanup()
    {
        _profile.reset();
        _backend.reset();
    }

    void signInPage()
    {
        NoNavigation nowhere;
        AuthScreen page(nowhere);
        page.resize(480, 800);
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTRY_COMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("loginEmail"));
        // Space on the first stop types into the field: nothing is sent.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QStringLiteral(" "));
        QVERIFY(_backend->requests().isEmpty());

        QStringList walk;
        const QStringList unmarked = unmarkedStops(&page, walk);
        QVERIFY2(walk.size() >= 5, qPrintable(walk.join(QLatin1String(", "))));
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1String(", "))));
    }

    // The sidebar's stops are its menu entries, then the home page's first control.
    static QStringList sidebarStops()
    {
        QStringList stops;
        for (const NavEntry& entry : PageTable::menu(AppScreens::application().pages.keys())) {
            if (!entry.isSeparator()) {
                stops << QStringLiteral("navItem_") + entry.id;
            }
        }
        return stops << QStringLiteral("dashGenerateButton");
    }
    void shell_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("sidebar") << 1280 << sidebarStops();
        QTest::newRow("top bar") << 480 << QStringList{"menuButton", "dashGenerateButton"};
    }
    void shell()
    {
        QFETCH(int, width);
        QFETCH(QStringList, stops);
        NoNavigation nowhere;
        HomeScreen shell(nowhere, AppScreens::application().pages, {false});
        shell.resize(width, 800);
        shell.show();
        QApplication::setActiveWindow(&shell);
        QVERIFY(QTest::qWaitForWindowActive(&shell));
        // The home page opens with the focus on its first control.
        QTRY_COMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("dashGenerateButton"));
        QStringList walk;
        QStringList unmarked = unmarkedStops(&shell, walk);
        QCOMPARE(walk, stops);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1String(", "))));
        if (shell.isDesktopFrame()) {
            return;
        }
        // The drawer's entries, reached from the menu button.
        shell.findChild<QWidget*>(QStringLiteral("menuButton"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("navItem_home"));
        walk.clear();
        unmarked = unmarkedStops(&shell, walk);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1String(", "))));
    }

    // A page's scroll area is no Tab stop (it has no look of its own to show the
    // focus); PageDown and PageUp on a control of the page scroll it.
    void pageScrollsWithoutBeingATabStop_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("scrolls"); // taller than the window with no service
        for (const char* page : {"my_keys", "stats", "m1lhao", "ai_lab", "transparency"}) {
            QTest::newRow(page) << QString::fromLatin1(page) << false;
        }
        for (const char* page : {"generate", "settings", "account"}) {
            QTest::newRow(page) << QString::fromLatin1(page) << true;
        }
    }
    void pageScrollsWithoutBeingATabStop()
    {
        QFETCH(QString, page);
        QFETCH(bool, scrolls);
        NoNavigation nowhere;
        HomeScreen shell(nowhere, AppScreens::application().pages, {false});
        shell.resize(480, 360);
        shell.show();
        QApplication::setActiveWindow(&shell);
        QVERIFY(QTest::qWaitForWindowActive(&shell));
        shell.selectPage(page);
        QVERIFY(TestEnvironment::waitForServicesAtRest()); // the page's first answers (offline here) settle its content
        QWidget* first = Focus::firstField(shell.currentPage());
        QVERIFY(first);
        QApplication::setActiveWindow(&shell);
        first->setFocus();
        QTRY_COMPARE(nameOf(QApplication::focusWidget()), nameOf(first));
        QStringList walk;
        unmarkedStops(&shell, walk);
        static const QRegularExpression scrollArea(QStringLiteral("Scroll$|^QScrollArea$"));
        for (const QString& stop : std::as_const(walk)) {
            QVERIFY2(!scrollArea.match(stop).hasMatch(), qPrintable(walk.join(QLatin1String(", "))));
        }
        for (auto* area : shell.currentPage()->findChildren<QAbstractScrollArea*>()) {
            QVERIFY2(area->focusPolicy() == Qt::NoFocus || !area->isVisible(), qPrintable(nameOf(area)));
        }

        // From the page's first control, and from the menu button above it.
        QScrollBar* bar = nullptr;
        for (auto* area : shell.currentPage()->findChildren<QScrollArea*>()) {
            if (area->isVisible() && (!bar || area->height() > bar->parentWidget()->parentWidget()->height())) {
                bar = area->verticalScrollBar();
            }
        }
        if (!scrolls) {
            return;
        }
        QVERIFY(bar);
        QVERIFY2(bar->maximum() > 0, "the page is not taller than the window");
        // (A menu or a text field keeps PageDown for itself: start from a control that does not.)
        QWidget* control = nullptr;
        for (QWidget* each = shell.currentPage()->nextInFocusChain(); each != shell.currentPage() && !control;
             each = each->nextInFocusChain()) {
            if (shell.currentPage()->isAncestorOf(each) && each->isVisible() && (each->focusPolicy() & Qt::TabFocus) &&
                !qobject_cast<QComboBox*>(each) && !qobject_cast<QLineEdit*>(each)) {
                control = each;
            }
        }
        QVERIFY(control);
        for (QWidget* from : {control, shell.findChild<QWidget*>(QStringLiteral("menuButton"))}) {
            from->setFocus();
            bar->setValue(0);
            QTest::keyClick(from, Qt::Key_PageDown);
            QVERIFY2(bar->value() > 0, qPrintable(nameOf(from)));
            QTest::keyClick(from, Qt::Key_PageUp);
            QCOMPARE(bar->value(), 0);
        }
    }

    // Every page of the shell, walked with Tab from its first control round the whole window and back, in
    // both themes: every stop shows that it has the focus.
    void everyPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("light");
        for (const bool light : {false, true}) {
            for (const QString& page : AppScreens::application().pages.keys()) {
                QTest::newRow(qPrintable(page + (light ? QStringLiteral(" light") : QString()))) << page << light;
            }
        }
    }
    void everyPage()
    {
        QFETCH(QString, page);
        QFETCH(bool, light);
        AppTheme::setLight(light);
        NoNavigation nowhere;
        HomeScreen shell(nowhere, AppScreens::application().pages, {false, false});
        shell.resize(1280, 800);
        shell.show();
        QApplication::setActiveWindow(&shell);
        QVERIFY(QTest::qWaitForWindowActive(&shell));
        shell.selectPage(page);
        // The offscreen platform may take the activation away while a page builds its menus.
        QVERIFY(TestEnvironment::waitForServicesAtRest());
        shell.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shell));
        QTRY_VERIFY2(QApplication::focusWidget() && shell.currentPage()->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(nameOf(QApplication::focusWidget())));
        QStringList walk;
        const QStringList unmarked = unmarkedStops(&shell, walk);
        AppTheme::setLight(false);
        QVERIFY2(walk.size() > 1, qPrintable(walk.join(QLatin1String(", "))));
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1String(", "))));
    }

    // Return presses the focused button, menu entry and tile, as Space does; after the action the keyboard
    // is still on the page.
    void returnPressesTheFocusedControl_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            const QByteArray name = key == Qt::Key_Return ? " return" : " enter";
            QTest::newRow("menu entry" + name) << "home"
                                               << "navItem_stats" << key;
            QTest::newRow("home button" + name) << "home"
                                                << "dashGenerateButton" << key;
            QTest::newRow("settings tile" + name) << "settings"
                                                  << "faqCard" << key;
            QTest::newRow("settings switch" + name) << "settings"
                                                    << "notificationsSwitch" << key;
            QTest::newRow("settings field menu" + name) << "settings"
                                                        << "languageMenu" << key;
        }
    }
    void returnPressesTheFocusedControl()
    {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(int, key);
        NoNavigation nowhere;
        HomeScreen shell(nowhere, AppScreens::application().pages, {false, false});
        shell.resize(1280, 800);
        shell.show();
        QApplication::setActiveWindow(&shell);
        QVERIFY(QTest::qWaitForWindowActive(&shell));
        shell.selectPage(page);
        QVERIFY(TestEnvironment::waitForServicesAtRest());
        shell.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shell));
        auto* target = shell.findChild<QWidget*>(control);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        int clicks = 0;
        if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            connect(button, &QAbstractButton::clicked, &shell, [&clicks] { ++clicks; });
        }
        QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        if (control == u"navItem_stats") {
            QTRY_COMPARE(shell.selectedPage(), QStringLiteral("stats"));
        } else if (auto* menu = qobject_cast<QComboBox*>(target)) {
            QTRY_VERIFY(menu->view()->isVisible());
            menu->hidePopup();
            QTRY_VERIFY(!menu->view()->isVisible());
        } else if (control == u"faqCard") {
            QTRY_VERIFY(DialogFrame::current(&shell));
            DialogFrame::current(&shell)->reject();
            QTRY_VERIFY(!DialogFrame::current(&shell));
        } else {
            QTRY_COMPARE(clicks, 1);
        }
        QVERIFY(TestEnvironment::waitForServicesAtRest()); // the closing has run to its end
        QVERIFY2(QApplication::focusWidget() && shell.currentPage()->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(nameOf(QApplication::focusWidget())));
    }

    // Return on the generate button opens the engine selector the first time; once it closes, the keyboard is
    // back on the button that opened it.
    void engineSelectorGivesTheFocusBack()
    {
        NoNavigation nowhere;
        HomeScreen shell(nowhere, AppScreens::application().pages, {false, false});
        shell.resize(1280, 800);
        shell.show();
        QVERIFY(QTest::qWaitForWindowActive(&shell));
        shell.selectPage(QStringLiteral("generate"));
        QVERIFY(TestEnvironment::waitForServicesAtRest());
        shell.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shell));
        auto* button = shell.findChild<QPushButton*>(QStringLiteral("genSimpleButton"));
        QVERIFY(button);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
        QTRY_VERIFY(DialogFrame::current(&shell));
        QTRY_VERIFY(QApplication::focusWidget() &&
                    DialogFrame::current(&shell)->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!DialogFrame::current(&shell));
        QTRY_COMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("genSimpleButton"));
    }

    // Return on the sign-in page's buttons presses them ("Register" among them).
    void returnOnSignInButtons()
    {
        NoNavigation nowhere;
        AuthScreen page(nowhere);
        page.resize(480, 800);
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        const QList<QPushButton*> buttons = page.findChildren<QPushButton*>();
        int pressed = 0;
        for (QPushButton* button : buttons) {
            if (!button->isVisible() || !button->isEnabled() || !(button->focusPolicy() & Qt::TabFocus)) {
                continue;
            }
            int clicks = 0;
            const auto connection = connect(button, &QAbstractButton::clicked, &page, [&clicks] { ++clicks; });
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Return);
            QTRY_COMPARE(clicks, 1);
            disconnect(connection);
            ++pressed;
            if (DialogFrame* open = DialogFrame::current(&page)) {
                open->reject();
            }
            QCoreApplication::sendPostedEvents(); // what the answer queued has run
        }
        QVERIFY(pressed >= 2);
    }

private:
    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<IsolatedProfile> _profile;
};

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboard_walk.moc"

#include "controls/nav_item.h"
#include "controls/sidebar.h"
#include "controls/status_bar.h"
#include "i18n/translations.h"
#include "screens/app_navigator.h"
#include "screens/home_screen.h"
#include "screens/page_table.h"
#include "services/api_service.h"
#include "services/http_client.h"
#include "services/local_database.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "theme/app_theme.h"
#include "theme/tokens.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <QCoroTask>

namespace {

// Stands in for the navigator that HomeScreen takes: a call switches no screen and only adds to a
// counter. The test class keeps one instance for the whole run, and init() does not set the
// counters back.
class RecordingNavigator final : public AppNavigator {
public:
    int shells = 0;
    int signIns = 0;
    void showShell() override { ++shells; }
    void showSignIn() override { ++signIns; }
};

// A page that says who it is and in which language it was built.
HomeScreen::PageFactory labelled(const QString& id)
{
    // The id is captured by value because the factory runs after labelled() has returned. The word
    // is looked up when the factory runs, so the same factory gives "home:Início" in Portuguese
    // and "home:Home" once the language is English.
    return [id] {
        auto* label = new QLabel(id + QLatin1Char(':') + AppTranslations::get(QStringLiteral("nav_home")));
        label->setObjectName(QStringLiteral("page_") + id);
        return label;
    };
}

HomeScreen::PageFactories allPages()
{
    HomeScreen::PageFactories pages;
    // Tests find a menu entry as "navItem_" plus one of these ids, so renaming an id here breaks
    // those lookups.
    for (const char* id : {"home", "generate", "history", "my_keys", "stats", "m1lhao", "ai_lab", "transparency",
                           "account", "settings"}) {
        pages.insert(QString::fromLatin1(id), labelled(QString::fromLatin1(id)));
    }
    return pages;
}

QString pageText(const HomeScreen& shell)
{
    // A missing page, or one that is not a label, gives an empty string, so the comparison in the
    // test fails instead of crashing.
    auto* label = qobject_cast<QLabel*>(shell.currentPage());
    return label ? label->text() : QString();
}

} // namespace

class TestHomeScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    void init()
    {
        _backend = std::make_unique<FakeBackend>();
        _profile = std::make_unique<IsolatedProfile>(_backend->url());
        AppTranslations::setLanguage(QStringLiteral("pt"));
    }
    void cleanup()
    {
        _profile.reset();
        _backend.reset();
    }

    // A menu label too long for the sidebar's width takes a second line instead of
    // losing its end to "…"; the menu stays one line per entry where it fits.
    void menuLabelsWrapInsteadOfBeingCut_data()
    {
        QTest::addColumn<qreal>("systemPoints");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("lines");
        QTest::newRow("short") << 9.0 << QStringLiteral("Início") << 1;
        QTest::newRow("short at twice the system font") << 18.0 << QStringLiteral("Início") << 1;
        QTest::newRow("two words") << 9.0 << QStringLiteral("Chaves Geradas") << 1;
        QTest::newRow("two words at twice the system font") << 18.0 << QStringLiteral("Chaves Geradas") << 2;
        QTest::newRow("very long") << 9.0 << QStringLiteral("Gerar Chaves com Inteligência Artificial") << 2;
    }
    void menuLabelsWrapInsteadOfBeingCut()
    {
        QFETCH(qreal, systemPoints);
        QFETCH(QString, label);
        QFETCH(int, lines);
        Theme::setSystemPointSize(systemPoints);
        NavItem item(QStringLiteral("generate"), QStringLiteral("casino"), label, NavItem::Style::Sidebar);
        NavItem oneLine(QStringLiteral("home"), QStringLiteral("home"), QStringLiteral("A"), NavItem::Style::Sidebar);
        for (NavItem* each : {&item, &oneLine}) {
            each->resize(204, each->height());
        }
        Theme::setSystemPointSize(Theme::kReferencePoints);
        QCOMPARE(item.height() > oneLine.height(), lines == 2);
        QVERIFY(oneLine.height() >= 44);
    }

    void frameFollowsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("desktop");
        // The rows sit on both sides of the limit, so a comparison that is off by one pixel fails
        // one of them.
        QTest::newRow("599 compact") << 599 << false;
        QTest::newRow("600 desktop") << 600 << true;
    }
    void frameFollowsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, desktop);
        HomeScreen shell(_navigator, allPages(), {false});
        shell.resize(width, 700);
        shell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell));
        QCOMPARE(shell.isDesktopFrame(), desktop);
        // findChild() also finds hidden widgets, so the frame that is not in use must be absent,
        // not just hidden.
        QCOMPARE(shell.findChild<Sidebar*>(QStringLiteral("sidebar")) != nullptr, desktop);
        QCOMPARE(shell.findChild<QWidget*>(QStringLiteral("topBar")) != nullptr, !desktop);
        if (auto* sidebar = shell.findChild<Sidebar*>(QStringLiteral("sidebar"))) {
            QCOMPARE(sidebar->width(), Sidebar::kWidth);
        }
    }

    void pagesAreBuiltOnDemandAndUnknownIdsShowHome()
    {
        HomeScreen shell(_navigator, allPages(), {false});
        // 1000 is above the limit of 600, so the sidebar and its entries exist and can be clicked.
        shell.resize(1000, 700);
        shell.show();
        QCOMPARE(pageText(shell), QStringLiteral("home:Início"));
        QTest::mouseClick(shell.findChild<QWidget*>(QStringLiteral("navItem_stats")), Qt::LeftButton);
        QCOMPARE(shell.selectedPage(), QStringLiteral("stats"));
        // The word after the colon is the nav_home text on every page, so "Início" is expected
        // here too; only the part before it names the page.
        QCOMPARE(pageText(shell), QStringLiteral("stats:Início"));
        // The stats page is open at this point, so ending on home shows that an unknown id really
        // moves the selection and is not just ignored.
        shell.selectPage(QStringLiteral("nowhere"));
        QCOMPARE(shell.selectedPage(), QStringLiteral("home"));
    }

    void pageSurvivesAChangeOfFrame()
    {
        HomeScreen shell(_navigator, allPages(), {false});
        shell.resize(1000, 700);
        shell.show();
        shell.selectPage(QStringLiteral("ai_lab"));
        // A QPointer turns null if the page is deleted. A raw pointer could match by chance if a
        // rebuilt page were placed at the same address.
        QPointer<QWidget> page = shell.currentPage();
        shell.resize(480, 700);
        QVERIFY(!shell.isDesktopFrame());
        QCOMPARE(shell.currentPage(), page.data());
    }

    // The page area changes; the frame, the sidebar and the status bar stay, and the selection slides over.
    void choosingAPageKeepsTheFrameAndSlidesTheSelection()
    {
        HomeScreen shell(_navigator, allPages(), {false});
        shell.resize(1000, 700);
        shell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell));
        QPointer<Sidebar> sidebar = shell.findChild<Sidebar*>(QStringLiteral("sidebar"));
        QPointer<StatusBar> status = shell.statusBar();
        QPointer<QWidget> home = shell.currentPage();
        const QRect start = sidebar->selectionGeometry();
        QCOMPARE(start, sidebar->item(QStringLiteral("home"))->geometry());

        QTest::mouseClick(sidebar->item(QStringLiteral("stats")), Qt::LeftButton);
        // The slide is under way; it is moved by hand from here.
        QAbstractAnimation* slide = sidebar->selectionSlide();
        QCOMPARE(slide->state(), QAbstractAnimation::Running);
        slide->pause();
        QCOMPARE(shell.selectedPage(), QStringLiteral("stats"));
        QTRY_VERIFY(!home);
        QCOMPARE(shell.findChild<Sidebar*>(QStringLiteral("sidebar")), sidebar.data());
        QCOMPARE(shell.statusBar(), status.data());
        QVERIFY(sidebar->item(QStringLiteral("stats"))->isSelected());
        QVERIFY(!sidebar->item(QStringLiteral("home"))->isSelected());

        const QRect target = sidebar->item(QStringLiteral("stats"))->geometry();
        slide->setCurrentTime(Sidebar::kSlideMs / 3);
        const QRect midway = sidebar->selectionGeometry();
        QVERIFY2(
            midway.top() > start.top() && midway.top() < target.top(),
            qPrintable(QStringLiteral("%1 between %2 and %3").arg(midway.top()).arg(start.top()).arg(target.top())));
        slide->resume();
        QTRY_COMPARE(sidebar->selectionGeometry(), target);
    }

    void anOpenedPageHasTheFocusOnItsFirstField()
    {
        HomeScreen::PageFactories pages = allPages();
        // Inserting under an existing id replaces the labelled page. The button stands before the
        // field on purpose, so focus on the field shows that it is preferred to a control that
        // merely comes first.
        pages.insert(QStringLiteral("settings"), [] {
            auto* page = new QWidget;
            auto* column = new QVBoxLayout(page);
            column->addWidget(new QPushButton(QStringLiteral("Guardar")));
            auto* field = new QLineEdit;
            field->setObjectName(QStringLiteral("firstField"));
            column->addWidget(field);
            return page;
        });
        HomeScreen shell(_navigator, pages, {false});
        shell.resize(1000, 700);
        shell.show();
        // Qt reports a focus widget only while one of the application's windows is active, so the
        // shell is activated before the page is chosen.
        QApplication::setActiveWindow(&shell);
        QVERIFY(QTest::qWaitForWindowActive(&shell));
        shell.selectPage(QStringLiteral("settings"));
        // There may be no focus widget for a moment while the page changes; the empty name then
        // just leads to another try.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                     QStringLiteral("firstField"));
    }

    void drawerTakesTheFocusAndEscapeGivesItBack()
    {
        HomeScreen shell(_navigator, allPages(), {false});
        shell.resize(480, 800);
        shell.show();
        QApplication::setActiveWindow(&shell);
        QVERIFY(QTest::qWaitForWindowActive(&shell));
        auto* menu = shell.findChild<QWidget*>(QStringLiteral("menuButton"));
        // The button takes the focus before it opens the drawer, which gives Escape a known place
        // to return to.
        menu->setFocus();
        QTest::keyClick(menu, Qt::Key_Space);
        auto* drawer = shell.findChild<Sidebar*>(QStringLiteral("drawer"));
        QVERIFY(drawer);
        QCOMPARE(QApplication::focusWidget(), drawer->item(QStringLiteral("home")));
        // Tab goes round the drawer's entries, not into the page beneath.
        for (int i = 0; i < 12; ++i) {
            // Twelve presses are more than the ten page ids, so with one stop for each entry the
            // walk passes the last one and must wrap. Each key goes to the widget that has the
            // focus now, so the walk continues from the previous stop.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(drawer->isAncestorOf(QApplication::focusWidget()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // No wait here: the drawer must be gone and the focus back as soon as the key press has
        // been handled.
        QVERIFY(!shell.findChild<Sidebar*>(QStringLiteral("drawer")));
        QCOMPARE(QApplication::focusWidget(), menu);
        QCOMPARE(shell.selectedPage(), QStringLiteral("home"));
    }

    void drawerListsEveryPageAndClosesOnChoice()
    {
        // In German, with no country detected, the sidebar hides the m1lhao entry (see
        // millionaireRule_data()). Finding it listed below therefore shows that the drawer does
        // not follow that rule.
        AppTranslations::setLanguage(QStringLiteral("de"));
        HomeScreen shell(_navigator, allPages(), {false});
        shell.resize(480, 800);
        shell.show();
        QTest::mouseClick(shell.findChild<QWidget*>(QStringLiteral("menuButton")), Qt::LeftButton);
        auto* drawer = shell.findChild<Sidebar*>(QStringLiteral("drawer"));
        QVERIFY(drawer);
        QCOMPARE(drawer->width(), Sidebar::kDrawerWidth);
        QVERIFY(drawer->isListed(QStringLiteral("m1lhao"))); // the drawer always lists it
        QTest::mouseClick(drawer->findChild<QWidget*>(QStringLiteral("navItem_history")), Qt::LeftButton);
        // After a choice by mouse, unlike after Escape, the drawer may take a moment to go.
        QTRY_VERIFY(!shell.findChild<Sidebar*>(QStringLiteral("drawer")));
        QCOMPARE(shell.selectedPage(), QStringLiteral("history"));
    }

    void millionaireRule_data()
    {
        QTest::addColumn<QString>("country"); // "-": none
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("shown");
        // A detected country outranks the language: PT shows the item to a German reader and DE
        // hides it from a Portuguese one. Without a country the language decides, both while
        // detection is running (de, pt) and after it has found nothing (it).
        QTest::newRow("german, not yet detected") << "-" << false << "de" << false;
        QTest::newRow("german, detected PT") << "PT" << true << "de" << true;
        QTest::newRow("italian, detection found nothing") << "-" << true << "it" << false;
        QTest::newRow("portuguese, not yet detected") << "-" << false << "pt" << true;
        QTest::newRow("detected DE") << "DE" << true << "pt" << false;
        QTest::newRow("detected GB") << "GB" << true << "en" << true;
    }
    void millionaireRule()
    {
        QFETCH(QString, country);
        QFETCH(bool, finished);
        QFETCH(QString, language);
        QFETCH(bool, shown);
        // "-" becomes nullopt, which is not the same as a country code that is present but empty.
        const std::optional<QString> code = country == u"-" ? std::nullopt : std::optional<QString>(country);
        QCOMPARE(Sidebar::showsMillionaireItem(code, finished, language), shown);
    }

    void sidebarAddsTheItemOnceDetectionFindsACountry()
    {
        AppTranslations::setLanguage(QStringLiteral("de"));
        FakeBackend::Reply held = FakeBackend::json(200, "{\"countryCode\":\"PT\"}");
        held.held = true;
        _backend->on("GET", "/json", held);
        // The shell detects the country and hands it to its sidebar.
        HomeScreen shell(_navigator, allPages(), {false});
        shell.resize(1000, 700);
        shell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell));
        const QPointer<Sidebar> sidebar = shell.findChild<Sidebar*>(QStringLiteral("sidebar"));
        QVERIFY(sidebar);
        QTRY_COMPARE(_backend->heldCount(), 1); // asked, not answered yet
        QVERIFY(!sidebar->isListed(QStringLiteral("m1lhao")));
        _backend->releaseHeld();
        QTRY_VERIFY(sidebar->isListed(QStringLiteral("m1lhao")));
    }

    void languageChangeRebuildsTheFrameAndPage()
    {
        HomeScreen shell(_navigator, allPages(), {false});
        shell.resize(1000, 700);
        shell.show();
        auto* item = shell.findChild<QAbstractButton*>(QStringLiteral("navItem_home"));
        QCOMPARE(item->text(), QStringLiteral("Início"));
        AppTranslations::setLanguage(QStringLiteral("en"));
        // The handler is called directly and the results are checked at once, with no wait for the
        // event loop. The entry is looked up again below because the rebuild may have deleted the
        // one held in item.
        shell._onLanguageChanged();
        QCOMPARE(shell.findChild<QAbstractButton*>(QStringLiteral("navItem_home"))->text(), QStringLiteral("Home"));
        QCOMPARE(pageText(shell), QStringLiteral("home:Home"));
    }

    void statusBarSaysServerOnlyWhenHealthy_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("icon");
        QTest::newRow("healthy") << 200 << "pt"
                                 << "Ligado a: Servidor IA"
                                 << "hub";
        QTest::newRow("failing") << 503 << "pt"
                                 << "Ligado a: IA Local"
                                 << "computer";
        QTest::newRow("healthy, in English") << 200 << "en"
                                             << "Connected to: AI Server"
                                             << "hub";
    }
    void statusBarSaysServerOnlyWhenHealthy()
    {
        QFETCH(int, status);
        QFETCH(QString, language);
        QFETCH(QString, label);
        QFETCH(QString, icon);
        AppTranslations::setLanguage(language);
        const QString before =
            language == u"pt" ? QStringLiteral("Ligado a: IA Local") : QStringLiteral("Connected to: Local AI");
        FakeBackend::Reply health = FakeBackend::json(status, "{}");
        health.delayMs = 200;
        _backend->on("GET", "/health", health);
        HomeScreen shell(_navigator, allPages(), {true});
        shell.resize(1000, 700);
        shell.show();
        QCOMPARE(shell.statusBar()->labelText(), before);
        QCOMPARE(shell.statusBar()->iconName(), QStringLiteral("computer"));
        QTRY_VERIFY(!_backend->requests().isEmpty() && [&] {
            for (const auto& r : _backend->requests()) {
                if (r.path() == "/health" && r.hasHeader("X-Device-ID")) {
                    return true;
                }
            }
            return false;
        }());
        QTRY_VERIFY(shell.healthChecked());
        QCOMPARE(shell.statusBar()->labelText(), label);
        QCOMPARE(shell.statusBar()->iconName(), icon);
    }

    // The chip follows the service after start: a failed exchange (a gateway
    // without the service, a time-out) turns it to local, the next answer back.
    void statusBarFollowsTheService()
    {
        _backend->on("GET", "/health", FakeBackend::json(200, "{}"));
        _backend->on("POST", "/api/heartbeat", FakeBackend::json(200, "{}"));
        HomeScreen shell(_navigator, allPages(), {true});
        shell.resize(1000, 700);
        shell.show();
        QTRY_COMPARE(shell.statusBar()->iconName(), QStringLiteral("hub"));
        const auto askHealth = [] {
            QCoro::waitFor(ApiService::instance().checkHealth());
        };

        _backend->on("GET", "/health", FakeBackend::json(502, "{}"));
        askHealth();
        QCOMPARE(shell.statusBar()->iconName(), QStringLiteral("computer"));
        QCOMPARE(shell.statusBar()->labelText(), QStringLiteral("Ligado a: IA Local"));

        _backend->on("GET", "/health", FakeBackend::json(200, "{}"));
        askHealth();
        QCOMPARE(shell.statusBar()->iconName(), QStringLiteral("hub"));

        FakeBackend::Reply silent = FakeBackend::json(200, "{}");
        silent.delayMs = 2000;
        _backend->on("GET", "/health", silent);
        HttpClient::setTimeoutOverrideForTests(std::chrono::milliseconds(100));
        askHealth();
        HttpClient::setTimeoutOverrideForTests(std::nullopt);
        QCOMPARE(shell.statusBar()->iconName(), QStringLiteral("computer"));
    }

    void startTasksIdentifyTheClientAndBeat()
    {
        _backend->on("POST", "/api/heartbeat", FakeBackend::json(200, "{}"));
        HomeScreen shell(_navigator, allPages(), {true});
        shell.resize(1000, 700);
        shell.show();
        // Reads the request log anew on each call and picks out the heartbeats, because a shell
        // started with {true} also sends others, such as the health check.
        const auto heartbeats = [this] {
            QList<FakeBackend::Request> beats;
            for (const auto& request : _backend->requests()) {
                if (request.path() == "/api/heartbeat") {
                    beats.append(request);
                }
            }
            return beats;
        };
        QTRY_VERIFY(!heartbeats().isEmpty());
        // Local storage answers at once, so even the first heartbeat carries the device.
        const QByteArray deviceId = LocalDatabase::instance().getDeviceId().toUtf8();
        // The body is compared byte for byte, so the order of the fields and the lack of spaces
        // count as well. The same device id must appear in the header.
        QCOMPARE(heartbeats().first().body,
                 QByteArray(R"({"email":"","device_id":")" + deviceId + R"(","platform":"windows"})"));
        QCOMPARE(heartbeats().first().header("X-Device-ID"), deviceId);
    }

private:
    RecordingNavigator _navigator;
    // Declared before the profile, so that even without cleanup() the profile would be destroyed
    // first.
    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<IsolatedProfile> _profile;
};

QTEST_MAIN(TestHomeScreen)
#include "tst_home_screen.moc"
